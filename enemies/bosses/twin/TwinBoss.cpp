/*
 * Runs the twin fight from one object that owns the health pool and three parts. Initialize spawns
 * the parts, and AI passes each tick on to those the current phase uses. OnHealthChanged moves the
 * phase from CloseCombat to DashCombat to Transform and tells both halves to change behaviour. In
 * Transform the halves report through CompleteOutScreen, and once both are done StartCombine wakes
 * the merged form. A part that could not be made stays null, so its uses here are guarded.
 */
#include "enemies/bosses/twin/TwinBoss.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/animation/BattleAnimationModule.h"
#include "battle/roles/PlayerModule.h"
#include "battle/world/SpawnEnemyModule.h"
#include "enemies/base/EnemyHooks.h"
#include "enemies/base/EnemyMath.h"
#include "enemies/bosses/twin/TwinBody.h"
#include "enemies/bosses/twin/TwinCombined.h"
#include "enemies/bosses/twin/TwinHead.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/core/GameCommon.h"
#include "framework/core/LogModule.h"

using Phase = TwinsBossScript::TwinsBossPhase;

TwinBoss::TwinBoss() {
    // This reserves capacity only; the size stays 0, so without a _spawnedPos field SpawnSibling
    // falls back to the origin.
    _spawnedPos.reserve(3);
}

TwinBoss::~TwinBoss() = default;

void TwinBoss::ReadFields(const engine::FieldReader& fields) {
    fields.Read("_twinBodyID", _twinBodyID);
    fields.Read("_twinHeadID", _twinHeadID);
    fields.Read("_combinedID", _combinedID);
    fields.Read("CloseRingRadius", CloseRingRadius);
    fields.Read("MiddleRingRadius", MiddleRingRadius);
    fields.Read("FarRingRadius", FarRingRadius);
    fields.Read("CombatMovementConst", CombatMovementConst);
    if (fields.Has("_spawnedPos")) {
        const nlohmann::json& list = fields.Raw().at("_spawnedPos");
        _spawnedPos.clear();
        // Malformed entries are dropped, not zeroed, so three entries with one bad leave two
        // points and fail the count below. The order matters: Initialize passes index 0 for the
        // head, 1 for the body and 2 for the combined form.
        if (list.is_array())
            for (const nlohmann::json& p : list)
                if (p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number())
                    _spawnedPos.push_back({p[0].get<float>(), p[1].get<float>(), 0});
        if (_spawnedPos.size() != 3)
            fields.Fail("_spawnedPos", "expected three points: head, body, combined form");
    }
}

// The combined form is not hidden here, unlike the halves: it stands as the current boss for the
// entrance cut scene, and the first CloseCombat tick of AI hides it and shows the halves.
void TwinBoss::Initialize() {
    BossBase::Initialize();
    BuildBossInfo(true);
    _currentPhase = Phase::Undefined;
    _twinHead = SpawnSibling<TwinHead>(_twinHeadID, 0);
    _twinBody = SpawnSibling<TwinBody>(_twinBodyID, 1);
    _twinCombined = SpawnSibling<TwinCombined>(_combinedID, 2);
    if (TwinHead* head = _twinHead.Get())
        head->GetSceneObject()->SetActive(false);
    if (TwinBody* body = _twinBody.Get())
        body->GetSceneObject()->SetActive(false);
    _currentPhase = Phase::CloseCombat;
    if (TwinCombined* combined = _twinCombined.Get()) {
        SpawnEnemyModule::SetCurrentBoss(combined);
        if (const EnemyTemplate* row = GetEnemyTemplate())
            EnemyHooks::CutScene(row->EntranceCutScene);
    }
}

// Returns null when the id has no config row or the object has no T component; in the second case
// the object is destroyed, so no unusable part stays in the scene.
template <class T> T* TwinBoss::SpawnSibling(int id, size_t posIndex) {
    const EnemyTemplate* row = EnemyConfig::GetDataByKey(id);
    if (!row)
        return nullptr;
    engine::SceneObject* object = AsyncLoadModule::GetLoadedResource<engine::SceneObject>(row->Address);
    T* part = object ? object->GetComponent<T>() : nullptr;
    if (!part) {
        LogModule::Error("Twin boss: part " + std::to_string(id) + " at \"" + row->Address +
                         "\" is not loaded or is not a " + T::TYPE);
        if (object)
            engine::SceneObject::Destroy(object);
        return nullptr;
    }
    if (engine::SceneObject* layer = SpawnEnemyModule::BattleLayer())
        object->SetParent(layer);
    const engine::Vector3 at = posIndex < _spawnedPos.size() ? _spawnedPos[posIndex] : engine::Vector3{};
    object->GetTransform().SetPosition(at);
    part->InitializeBySpawnPoint(SpawnPoint(), row);
    // Bound before Initialize, so the part already has its owner while it sets itself up.
    part->BindTwinBoss(this);
    part->Initialize();
    return part;
}

void TwinBoss::Deinitialize() {
    BossBase::Deinitialize();
    // Cleared as they go: a level clear may end the boss a second time.
    TwinSibling* parts[] = {_twinBody.Get(), _twinHead.Get(), _twinCombined.Get()};
    // The loop works from the pointers taken above, so clearing the references first loses
    // nothing, and a call that re-enters this boss meanwhile finds no parts to end again.
    _twinBody = nullptr;
    _twinHead = nullptr;
    _twinCombined = nullptr;
    for (TwinSibling* part : parts)
        if (part) {
            part->Deinitialize();
            engine::SceneObject::Destroy(part->GetSceneObject());
        }
}

// The parts get their ticks from AI, so a battle animation or the boss's death pauses them along
// with it.
void TwinBoss::UpdateByModule() {
    BaseEnemy::UpdateByModule();
    if (!BattleAnimationModule::IsPlay() && !IsDead())
        AI();
}

void TwinBoss::UpdateSibling(TwinSibling* part) {
    if (part)
        part->UpdateByModule();
}

// In CloseCombat the boss itself steers the halves and triggers skill 0, and TwinHead::AI returns
// early; in the later phases the halves move themselves.
void TwinBoss::AI() {
    switch (_currentPhase) {
    case Phase::CloseCombat:
        UpdateSibling(_twinBody.Get());
        UpdateSibling(_twinHead.Get());
        for (TwinSibling* part :
             {static_cast<TwinSibling*>(_twinBody.Get()), static_cast<TwinSibling*>(_twinHead.Get())})
            if (part) {
                if (!part->GetSceneObject()->ActiveSelf())
                    part->GetSceneObject()->SetActive(true);
                MoveAroundPlayer(part);
                part->TryUseSkill(0);
            }
        if (TwinCombined* combined = _twinCombined.Get();
            combined && combined->GetSceneObject()->ActiveSelf())
            combined->GetSceneObject()->SetActive(false);
        break;
    case Phase::DashCombat:
        UpdateSibling(_twinBody.Get());
        UpdateSibling(_twinHead.Get());
        break;
    case Phase::Transform:
        UpdateSibling(_twinBody.Get());
        UpdateSibling(_twinHead.Get());
        // Updated even while hidden; its own phase stays Undefined until StartCombined, so its AI
        // does nothing before then.
        UpdateSibling(_twinCombined.Get());
        break;
    default:
        break;
    }
}

// Takes the part's angle around the player, adds one frame's turn and writes the position back at
// the new radius. Measuring from the player's present centre makes the ring travel along. The two
// values refused here are divisors below.
void TwinBoss::MoveAroundPlayer(TwinSibling* sibling) {
    if (!sibling || CloseRingRadius <= 0 || CombatMovementConst == 0)
        return;
    engine::Transform& transform = sibling->GetTransform();
    const engine::Vector3 c = PlayerModule::PlayerCenterPosition();
    const engine::Vector3 p = transform.Position();
    const float theta = std::atan2(p.y - c.y, p.x - c.x);
    // With the default close ring the speed passed in is 360 / 2.5 = 144. A part at radius 5 turns
    // by the same angle as one at 2.5, so it covers twice the distance.
    const float delta = GameCommon::MoveSpeedPerFrame(ORBIT_K / CloseRingRadius) / 180.0f;
    // The radius shrinks slightly each frame, then is held between the close and far rings: with
    // the defaults a stored 2.4 becomes 2.5 and a stored 7 becomes 5.
    const float r =
        std::max(CloseRingRadius,
                 std::min(FarRingRadius, sibling->RoundRadius() - GameCommon::MoveSpeedPerFrame(ORBIT_DRIFT) /
                                                                      CombatMovementConst));
    sibling->SetRoundRadius(r);
    transform.SetPosition({c.x + r * std::cos(theta + delta), c.y + r * std::sin(theta + delta), 0});
    transform.SetRotation(
        engine::Quaternion::Euler(0, 0, EnemyMath::Degrees(std::atan2(c.y - p.y, c.x - p.x)) + 90.0f));
}

void TwinBoss::OnHealthChanged(float ratio) {
    if (_currentPhase == Phase::CloseCombat && ratio < DASH_COMBAT_RATIO) {
        _currentPhase = Phase::DashCombat;
        if (TwinBody* body = _twinBody.Get())
            body->StartOwnPhase();
        if (TwinHead* head = _twinHead.Get())
            head->StartOwnPhase();
    }
    // One large hit may pass both marks.
    if (_currentPhase == Phase::DashCombat && ratio <= TRANSFORM_RATIO) {
        _currentPhase = Phase::Transform;
        if (TwinBody* body = _twinBody.Get())
            body->StartCombined();
        if (TwinHead* head = _twinHead.Get())
            head->StartCombined();
    }
    // The death routine starts right after this; it leaves the combined form upright.
    if (IsDead())
        if (TwinCombined* combined = _twinCombined.Get())
            combined->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
}

// Each half must be Complete before it reports here. The first report finds the other half still
// busy and does nothing; the second starts the merge.
void TwinBoss::CompleteOutScreen() {
    const TwinBody* body = _twinBody.Get();
    const TwinHead* head = _twinHead.Get();
    // A part that could not be made has nothing to wait for.
    const bool bodyDone = !body || body->CurrentPhase() == TwinsBossScript::TwinBodyPhase::Complete;
    const bool headDone = !head || head->CurrentPhase() == TwinsBossScript::TwinHeadPhase::Complete;
    if (bodyDone && headDone)
        StartCombine();
}

void TwinBoss::StartCombine() {
    TwinCombined* combined = _twinCombined.Get();
    if (!combined)
        return;
    combined->GetSceneObject()->SetActive(true);
    combined->StartCombined();
}

TwinHead* TwinBoss::GetTwinHead() const {
    return _twinHead.Get();
}

TwinBody* TwinBoss::GetTwinBody() const {
    return _twinBody.Get();
}

TwinCombined* TwinBoss::GetTwinCombined() const {
    return _twinCombined.Get();
}

// Appends without clearing the list. During Transform the halves stay targets while they fly out,
// and the merged form replaces them once it is shown.
void TwinBoss::AppendTargetParts(std::vector<BaseRole*>& parts) {
    if (IsDead())
        return;
    // Only what is on screen can be aimed at: the merged form is hidden until both halves are off.
    auto shown = [](TwinSibling* part) { return part && part->GetSceneObject()->ActiveInHierarchy(); };
    if (_currentPhase == Phase::Transform) {
        if (shown(_twinCombined.Get())) {
            parts.push_back(_twinCombined.Get());
            return;
        }
    }
    if (shown(_twinBody.Get()))
        parts.push_back(_twinBody.Get());
    if (shown(_twinHead.Get()))
        parts.push_back(_twinHead.Get());
}
