/*
 * Runs the fridge boss's fight: it spawns the fridge and the big boss as parts, updates both, and
 * holds the health pool and the phase they share. Falling health moves Phase1 to Phase2, and
 * during WaitFeeding the feed messages count deliveries and failures. Enough deliveries switch to
 * FeedSuccess and send the fridge out; the fridge itself sets Phase2 again once it is home. A
 * round that runs out of food or time goes straight back to Phase2. Initialize adds the listeners
 * and parts, and Deinitialize takes them away again.
 */
#include "enemies/bosses/fridge/Boss4003Controller.h"

#include "battle/animation/BattleAnimationModule.h"
#include "battle/buffs/EnumBuffType.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/EnemyInfo.h"
#include "battle/skills/SkillBase.h"
#include "battle/world/SpawnEnemyModule.h"
#include "enemies/base/EnemyHooks.h"
#include "enemies/bosses/fridge/Boss4003BigBoss.h"
#include "enemies/bosses/fridge/Boss4003Food.h"
#include "enemies/bosses/fridge/Boss4003Fridge.h"
#include "enemies/bosses/fridge/FeedFailedMessage.h"
#include "enemies/bosses/fridge/FeedSuccessMessage.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/core/CoroutineScript.h"
#include "framework/core/LogModule.h"

using Boss4003::Boss4003FridgePhase;
using Boss4003::Boss4003Phase;

Boss4003Controller::Boss4003Controller() = default;
Boss4003Controller::~Boss4003Controller() = default;

void Boss4003Controller::ReadFields(const engine::FieldReader& fields) {
    fields.Read("FridgeId", FridgeId);
    fields.Read("BigBossID", BigBossID);
    fields.Read("TotalFood", TotalFood);
    fields.Read("ChickenCount", ChickenCount);
    fields.Read("FeedWaitLimit", FeedWaitLimit);
    std::vector<std::vector<float>> places;
    if (fields.Read("SpawnPosition", places)) {
        // A list that was read replaces the old one, so entry 0 stays the fridge's home and entry
        // 1 the big boss's post. Missing coordinates become 0: {3, 1} gives (3, 1, 0).
        SpawnPosition.clear();
        for (const std::vector<float>& p : places)
            SpawnPosition.push_back(
                {p.size() > 0 ? p[0] : 0, p.size() > 1 ? p[1] : 0, p.size() > 2 ? p[2] : 0});
    }
}

void Boss4003Controller::Initialize() {
    BossBase::Initialize();
    BuildBossInfo(true);
    // Too short a list is only logged. SpawnPlace then uses a zero offset, which puts the part at
    // the controller's own x and y.
    if (SpawnPosition.size() < 2)
        LogModule::Error("Boss4003Controller: SpawnPosition needs the fridge's home and the big boss's post");
    SpawnFridge();
    SpawnBigBoss();
    _currentPhase = Boss4003Phase::Phase1;
    _feedSuccessCount = 0;
    _feedFailedCount = 0;
    _waitElapsed = 0;
    // The flag keeps a second Initialize without a Deinitialize in between from registering again,
    // which could count one food twice.
    if (!_isListening) {
        GameControlModule::AddMsgListener<FeedSuccessMessage>(this, &Boss4003Controller::OnFeedSuccess);
        GameControlModule::AddMsgListener<FeedFailedMessage>(this, &Boss4003Controller::OnFeedFailed);
        _isListening = true;
    }
}

void Boss4003Controller::Deinitialize() {
    if (_isListening) {
        GameControlModule::RemoveMsgListener<FeedSuccessMessage>(this, &Boss4003Controller::OnFeedSuccess);
        GameControlModule::RemoveMsgListener<FeedFailedMessage>(this, &Boss4003Controller::OnFeedFailed);
        _isListening = false;
    }
    // The parts stand under the battle layer, not under the controller: they go with it. The
    // references are cleared so that a second Deinitialize finds nothing to destroy again.
    if (Boss4003BigBoss* bigBoss = _boss4003BigBoss.Get()) {
        // Only its own big boss is withdrawn, so a different boss registered in the meantime stays
        // current.
        if (SpawnEnemyModule::CurrentBoss() == bigBoss)
            SpawnEnemyModule::SetCurrentBoss(nullptr);
        bigBoss->Deinitialize();
        engine::SceneObject::Destroy(bigBoss->GetSceneObject());
    }
    if (Boss4003Fridge* fridge = _boss4003Fridge.Get()) {
        fridge->Deinitialize();
        engine::SceneObject::Destroy(fridge->GetSceneObject());
    }
    _boss4003BigBoss = nullptr;
    _boss4003Fridge = nullptr;
    SiblingBossController::Deinitialize();
}

engine::Vector3 Boss4003Controller::PlaceFromOrigin(engine::Vector3 offset) const {
    // In the plane only: the spawner gives enemies a depth from their height, and the parts'
    // moves keep to the plane, so a depth here would keep every arrival test from passing.
    const engine::Vector3 origin = GetTransform().Position();
    return {origin.x + offset.x, origin.y + offset.y, offset.z};
}

engine::Vector3 Boss4003Controller::SpawnPlace(size_t index) const {
    return PlaceFromOrigin(index < SpawnPosition.size() ? SpawnPosition[index] : engine::Vector3{0, 0, 0});
}

// Gives null when the row, the loaded object or its T component is missing, so callers must check.
// The part is placed before it is initialized and bound last, so its Initialize cannot count on
// having this controller yet.
template <class T> T* Boss4003Controller::SpawnPart(int id, size_t place) {
    const EnemyTemplate* row = EnemyConfig::GetDataByKey(id);
    if (!row)
        return nullptr;
    engine::SceneObject* object = AsyncLoadModule::GetLoadedResource<engine::SceneObject>(row->Address);
    T* part = object ? object->GetComponent<T>() : nullptr;
    if (!part) {
        LogModule::Error("Boss4003Controller: part " + std::to_string(id) + " at \"" + row->Address +
                         "\" is not loaded");
        // The object was loaded but carries no T. No reference to it is kept here, so it is
        // destroyed instead of being left in the scene.
        if (object)
            engine::SceneObject::Destroy(object);
        return nullptr;
    }
    if (engine::SceneObject* layer = SpawnEnemyModule::BattleLayer())
        object->SetParent(layer);
    object->GetTransform().SetPosition(SpawnPlace(place));
    part->InitializeBySpawnPoint(SpawnPoint(), row);
    part->Initialize();
    part->BindController(this);
    return part;
}

void Boss4003Controller::SpawnFridge() {
    Boss4003Fridge* fridge = SpawnPart<Boss4003Fridge>(FridgeId, 0);
    _boss4003Fridge = fridge;
    // Hidden until the first update that finds no battle animation playing; UpdateByModule shows
    // it then.
    if (fridge)
        fridge->GetSceneObject()->SetActive(false);
}

void Boss4003Controller::SpawnBigBoss() {
    Boss4003BigBoss* bigBoss = SpawnPart<Boss4003BigBoss>(BigBossID, 1);
    _boss4003BigBoss = bigBoss;
    if (!bigBoss)
        return;
    SpawnEnemyModule::SetCurrentBoss(bigBoss);
    EnemyHooks::CutScene(bigBoss->GetEnemyTemplate()->EntranceCutScene);
}

Boss4003BigBoss* Boss4003Controller::BigBoss() const {
    return _boss4003BigBoss.Get();
}

Boss4003Fridge* Boss4003Controller::Fridge() const {
    return _boss4003Fridge.Get();
}

void Boss4003Controller::AppendTargetParts(std::vector<BaseRole*>& parts) {
    if (Boss4003BigBoss* bigBoss = _boss4003BigBoss.Get())
        parts.push_back(bigBoss);
}

void Boss4003Controller::UpdateByModule() {
    BaseEnemy::UpdateByModule();
    // A playing battle animation, or death, holds everything below: the parts are not updated and
    // the feeding wait does not count up.
    if (BattleAnimationModule::IsPlay() || IsDead())
        return;
    if (Boss4003Fridge* fridge = _boss4003Fridge.Get(); fridge && !fridge->GetSceneObject()->ActiveSelf())
        fridge->GetSceneObject()->SetActive(true);
    if (Boss4003BigBoss* bigBoss = _boss4003BigBoss.Get())
        bigBoss->UpdateByModule();
    UpdateFirdge();
    // Tested after both parts have updated, so a phase they changed in this update is already
    // seen. With a FeedWaitLimit of 30 the round ends after 30 seconds at the latest, sooner once
    // no food is left.
    if (_currentPhase == Boss4003Phase::WaitFeeding) {
        _waitElapsed += engine::Time::DeltaTime();
        if (_waitElapsed >= FeedWaitLimit || IsRoundFoodGone())
            EndRound();
    }
}

void Boss4003Controller::UpdateFirdge() {
    if (Boss4003Fridge* fridge = _boss4003Fridge.Get())
        fridge->UpdateByModule();
}

void Boss4003Controller::GetDamage(DamageResult damageResult) {
    BaseEnemy::GetDamage(damageResult);
    if (IsDead())
        return;
    BattleObjectInfo* info = PropertyInfo();
    info->SetHealthPoint(info->HealthPoint() - damageResult.Damage);
    // The ratio is taken after the hit: with 1000 health, a hit of 210 leaves 0.79 and starts
    // Phase2. Only Phase1 is replaced, so a hit during a feeding round does not break the round
    // off.
    if (_currentPhase == Boss4003Phase::Phase1 && HealthRatio() <= PHASE2_RATIO)
        _currentPhase = Boss4003Phase::Phase2;
    ReportHealth();
    // The flag lets the death routine start only once.
    if (IsDead() && !_isDying) {
        _isDying = true;
        CoroutineScript::Run(DelayToDestroyParts(), "Boss4003Controller.DelayToDestroy");
    }
}

engine::Routine Boss4003Controller::DelayToDestroyParts() {
    // The controller may be gone by the time the wait ends, so the routine goes on through this
    // reference and not through its own members. If it is gone, SpawnDead is skipped.
    engine::Ref<Boss4003Controller> self(this);
    GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    if (Boss4003BigBoss* bigBoss = _boss4003BigBoss.Get())
        bigBoss->PlayDead();
    if (Boss4003Fridge* fridge = _boss4003Fridge.Get())
        fridge->PlayDead();
    co_await engine::WaitUntil{[] { return !BattleAnimationModule::IsPlay(); }};
    if (Boss4003Controller* controller = self.Get())
        SpawnEnemyModule::SpawnDead(controller, true);
}

void Boss4003Controller::OnFeedSuccess(FeedSuccessMessage*) {
    // Food that comes in after its round is over (the fridge already fed, or the round given
    // up) belongs to no round: counted, it would end a round that has not begun or send the
    // fridge home while it fires.
    if (_currentPhase != Boss4003Phase::WaitFeeding)
        return;
    // With 10 food and a ChickenCount of 3, the first two deliveries only raise the number on the
    // fridge and return. The third completes the feeding and leaves TotalFood at 7, which is kept,
    // since only a count at zero is refilled.
    ++_feedSuccessCount;
    --TotalFood;
    if (Boss4003Fridge* fridge = _boss4003Fridge.Get())
        fridge->ShowText(_feedSuccessCount);
    if (_feedSuccessCount < ChickenCount) {
        if (TotalFood <= 0) {
            _currentPhase = Boss4003Phase::Phase2;
            TotalFood = ROUND_FOOD;
        }
        return;
    }
    // Leaving WaitFeeding at once makes the test at the top turn away food that arrives while the
    // fridge is out.
    _currentPhase = Boss4003Phase::FeedSuccess;
    if (Boss4003Fridge* fridge = _boss4003Fridge.Get())
        fridge->FeedSuccess();
    // Apart from Initialize, the counts are cleared only here, so deliveries of a round that ended
    // short still count in the next one.
    _feedSuccessCount = 0;
    _feedFailedCount = 0;
    if (TotalFood <= 0)
        TotalFood = ROUND_FOOD;
}

void Boss4003Controller::OnFeedFailed(FeedFailedMessage*) {
    if (_currentPhase != Boss4003Phase::WaitFeeding)
        return;
    // A failure uses up food just as a delivery does: 2 deliveries and 8 failures out of 10 end
    // the round in Phase2.
    ++_feedFailedCount;
    --TotalFood;
    if (TotalFood <= 0 && _feedSuccessCount < ChickenCount) {
        _currentPhase = Boss4003Phase::Phase2;
        TotalFood = ROUND_FOOD;
    }
}

// Feed messages are still ignored in this phase; counting starts with WaitFeeding.
void Boss4003Controller::StartFeedFood() {
    _currentPhase = Boss4003Phase::FeedFoodToFridge;
}

void Boss4003Controller::WaitFeeding() {
    _currentPhase = Boss4003Phase::WaitFeeding;
    // Gives each round the full FeedWaitLimit, however long the last one waited.
    _waitElapsed = 0;
    if (Boss4003Fridge* fridge = _boss4003Fridge.Get())
        fridge->PlayAnimation(FEEDING_ANIMATION);
}

void Boss4003Controller::EndFeeding() {
    _currentPhase = Boss4003Phase::Phase2;
}

void Boss4003Controller::EndRound() {
    // As when the round's food runs out without enough deliveries.
    EndFeeding();
    TotalFood = ROUND_FOOD;
}

bool Boss4003Controller::IsRoundFoodGone() const {
    const Boss4003BigBoss* bigBoss = _boss4003BigBoss.Get();
    if (bigBoss) {
        // While the feeding skill is active or the big boss carries a BatchSpawner buff, more food
        // may come even if none is on the field. Without this test a round could end in the gap
        // before the next food appears.
        const SkillBase* feeding = bigBoss->SkillAt(Boss4003BigBoss::FEED_SKILL);
        if ((feeding && feeding->IsSkillActive()) || bigBoss->ContainsBuffOfType(EnumBuffType::BatchSpawner))
            return false;
    }
    // One living food in either pool is enough to keep the round open. Dead food still listed does
    // not count, and the cast passes over other enemies and empty references.
    for (const auto* pool : {SpawnEnemyModule::TargetEnemies(), SpawnEnemyModule::BackUpEnemies()})
        if (pool)
            for (const auto& enemy : *pool)
                if (const auto* food = dynamic_cast<const Boss4003Food*>(enemy.Get());
                    food && !food->IsDead())
                    return false;
    return true;
}
