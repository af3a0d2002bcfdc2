/*
 * Runs the player's craft through a battle. Initialize builds its stats, buffs, animation, skills
 * and legs; the module then ticks it through UpdateByModule and LateUpdateByModule until
 * Deinitialize destroys its scene object. Incoming hits pass through GetDamage, which filters them
 * by buffs and grace time before changing health, sending messages and ending the battle on death.
 * Player input arrives through the move, rotate, attack and skill methods. Most parts may be
 * absent, a missing role row or collider for instance, so they are tested before use.
 */
#include "battle/roles/PlayerEntity.h"

#include <algorithm>
#include <cmath>

#include "battle/animation/AnimationController.h"
#include "battle/buffs/BuffContainer.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/PlayerMessages.h"
#include "battle/roles/PlayerModule.h"
#include "battle/roles/tentacles/TentacleEntity.h"
#include "battle/skills/SkillBase.h"
#include "battle/world/MoveController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/anim/Tweens.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/RoleTemplate.h"
#include "framework/config/TentacleTemplate.h"
#include "framework/core/GameCommon.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/GameTrack.h"
#include "framework/core/LogModule.h"

namespace {

// Walks the tree depth first, the object itself before its children, so the points come out in
// hierarchy order.
void CollectShootPoints(engine::SceneObject* object, std::vector<engine::Transform*>& points) {
    if (object->Name() == PlayerEntity::SHOOT_POINT)
        points.push_back(&object->GetTransform());
    for (engine::SceneObject* child : object->Children())
        CollectShootPoints(child, points);
}

// The assign replaces the old contents, so a repeated call does not pile up references.
template <class T> void CollectRefs(engine::SceneObject* object, std::vector<engine::Ref<T>>& refs) {
    std::vector<T*> found;
    object->GetComponentsInChildren(found, true);
    refs.assign(found.begin(), found.end());
}

} // namespace

PlayerEntity::PlayerEntity() {
    _sideType = EnumSideType::Player;
}

PlayerEntity::~PlayerEntity() {
    // The flash tween's callback holds this object's pointer, so it must not outlive the object.
    _damageTweener.Kill();
}

float PlayerEntity::LegAngle(int index, int count) {
    // Spreads the legs evenly round the circle, starting at -90 degrees: four legs stand at -90,
    // 0, 90 and 180. A count of 0 gives -90 instead of a division by zero.
    return count > 0 ? 360.0f / static_cast<float>(count) * static_cast<float>(index) - 90.0f : -90.0f;
}

void PlayerEntity::Initialize() {
    auto info = std::make_unique<BattleObjectInfo>();
    const int healthLimit = PlayerModule::PlayerHealthLimit();
    info->SetHealthPoint(healthLimit);
    info->SetMaxHealthPoint(healthLimit);
    info->SetMoveSpeed(START_MOVE_SPEED);
    SetPropertyInfo(std::move(info));

    _roleTemplate = RoleConfig::GetDataByKey(PlayerModule::PlayerRoleID());
    _hasBeenHit = false;
    _lastDamageTime = 0;

    engine::SceneObject* self = GetSceneObject();
    auto buffs = std::make_unique<BuffContainer>(this);
    // _buffs is a plain pointer to the same container, kept for the calls that need the concrete
    // type; _buffContainer owns it. Replacing one without the other would leave _buffs dangling.
    _buffs = buffs.get();
    _buffContainer = std::move(buffs);
    // Runs after the handover, so the role's own buff queries already reach the container.
    _buffs->Initialize();
    _tentacleEntities.clear();
    engine::SceneObject* attack = self->FindDeep(ATTACK_COLLIDER);
    _attackCollider = attack ? attack->GetComponent<engine::Collider2D>() : nullptr;
    _collider = self->GetComponent<engine::Collider2D>();
    _contactFilter2D.SetLayerMask(engine::Physics2D::GetMask({MOVE_BLOCKER_LAYER}));
    // Room for the usual overlaps is set aside once, since PlayerMove refills this list on every
    // call.
    _blockers.reserve(MAX_BLOCKERS);

    _spaceShip = self->FindDeep(SPACE_SHIP);
    engine::SceneObject* component = self->FindDeep(SPACE_SHIP_COMPONENT);
    _spaceComponentTransform = component ? &component->GetTransform() : nullptr;
    if (component) {
        CollectRefs(component, _skeletonRenderers);
        CollectRefs(component, _spriteRenderers);
        _skeletonAnimation = component->GetComponentInChildren<engine::SkeletonAnimation>(true);
    }

    if (engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get()) {
        _animationController = std::make_shared<AnimationController>(skeleton->GetSceneObject());
        _animationController->Initialize(skeleton);
        StartAnimation();
        // Updates the controller once at once, so the idle animation does not wait for the first
        // tick.
        _animationController->UpdateByModule();
    }

    if (_roleTemplate) {
        const int skills[] = {_roleTemplate->Skill1, _roleTemplate->Skill2};
        for (int i = 0; i < 2; ++i) {
            // Dropping the old skill first leaves the slot empty when the row has id 0, even if
            // Initialize ran before.
            _skillBases[static_cast<std::size_t>(i)].reset();
            if (skills[i] != 0) {
                _skillBases[static_cast<std::size_t>(i)] = std::make_unique<SkillBase>(skills[i], this);
                _skillBases[static_cast<std::size_t>(i)]->Initialize();
            }
        }
    }

    _shootPoints.clear();
    // Must come before AddLegs: the legs are parented under the ship, and their own points of the
    // same name would otherwise join the craft's list.
    CollectShootPoints(self, _shootPoints);
    AddLegs();
}

void PlayerEntity::AddLegs() {
    const auto& hooks = GameControlModule::FlowHooks();
    if (!hooks.GetEquippedTentacles || !_spaceShip)
        return;
    const std::vector<EquippedTentacle> armed = hooks.GetEquippedTentacles();
    // The angles are shared out over all equipped tentacles, including any skipped below. If the
    // second of four has no row, its place at 0 degrees stays empty and the others keep their
    // angles, but the third leg becomes entry 1 of _tentacleEntities.
    const int count = static_cast<int>(armed.size());
    for (int i = 0; i < count; ++i) {
        const TentacleTemplate* row = TentacleConfig::GetDataByKey(armed[static_cast<std::size_t>(i)].TentacleID);
        if (!row)
            continue;
        engine::SceneObject* leg = AsyncLoadModule::GetLoadedResource<engine::SceneObject>(row->AssetAddress);
        if (!leg) {
            LogModule::Error(row->AssetAddress + " is null");
            return;
        }
        auto* tentacle = leg->GetComponent<TentacleEntity>();
        if (!tentacle) {
            LogModule::Error(row->AssetAddress + " has no TentacleEntity");
            // The loaded object is not kept anywhere, so it is destroyed here rather than left in
            // the scene.
            engine::SceneObject::Destroy(leg);
            continue;
        }
        leg->SetParent(_spaceShip.Get(), false);
        tentacle->Initialize(armed[static_cast<std::size_t>(i)], LegAngle(i, count));
        _tentacleEntities.emplace_back(tentacle);
    }
}

// The index is not checked and must be below the number of legs; the result is null once the leg
// has been destroyed.
TentacleEntity* PlayerEntity::Tentacle(std::size_t index) const {
    return _tentacleEntities[index].Get();
}

engine::SceneObject* PlayerEntity::Leg(std::size_t index) const {
    const TentacleEntity* tentacle = _tentacleEntities[index].Get();
    return tentacle ? tentacle->GetSceneObject() : nullptr;
}

// The craft's scene object goes last, because the legs, the animation and the buffs are wound down
// while it still exists.
void PlayerEntity::Deinitialize() {
    _damageTweener.Kill();
    for (const auto& tentacle : _tentacleEntities)
        if (tentacle)
            tentacle->Deinitialize();
    _tentacleEntities.clear();
    if (_animationController)
        _animationController->Deinitialize();
    if (_buffs)
        _buffs->Deinitialize();
    engine::SceneObject::Destroy(GetSceneObject());
}

void PlayerEntity::UpdateByModule() {
    if (_animationController)
        _animationController->UpdateByModule();
    UpdateSkill();
    // The legs stand still while the craft's own skill plays.
    if (!PlayerModule::IsUsingSkill())
        for (const auto& tentacle : _tentacleEntities)
            if (tentacle)
                tentacle->UpdateByModule();
    // Buffs tick last and also while a skill holds the legs still, so their effects show in the
    // skills and legs from the next tick.
    if (_buffs)
        _buffs->UpdateByModule();
}

void PlayerEntity::LateUpdateByModule() {
    for (const auto& tentacle : _tentacleEntities)
        if (tentacle)
            tentacle->LateUpdateByModule();
}

// A dead craft's skills stand still; they go on from where they were if it is revived.
void PlayerEntity::UpdateSkill() {
    if (IsDead())
        return;
    for (const auto& skill : _skillBases)
        if (skill)
            skill->UpdateByModule();
}

void PlayerEntity::TrackHit(const char* eventName, const DamageResult& damageResult) const {
    // Damage over time has no caster: the event says so rather than naming one.
    const ISkillCaster* caster = damageResult.SkillCaster;
    GameTrack::Track(eventName, {{"enemy_id", caster ? caster->AttackerID() : std::string(NO_CASTER)},
                                 {"hurt_wave", caster ? caster->AttackerWave() : std::string(NO_CASTER)}});
}

// The order of the tests matters. Immortal comes first, so it does not use up a shield. The shield
// comes before the grace time, so a hit within that time still takes it. A hit stopped by any of
// them gives no target buff and does not restart the grace time.
void PlayerEntity::GetDamage(DamageResult damageResult) {
    BattleObjectInfo* info = PropertyInfo();
    if (!info || !_buffs)
        return;
    if (_buffs->ContainsBuffOfType(EnumBuffType::Immortal))
        return;
    if (_buffs->ContainsBuffOfType(EnumBuffType::FragileProtection)) {
        _buffs->RemoveBuffByType(EnumBuffType::FragileProtection); // the shield takes this one
        return;
    }
    // The grace time runs on battle time, so a pause does not use it up.
    const double now = GameControlModule::BattleTime();
    // Without _hasBeenHit, the starting time of 0 would make the opening GRACE_SECONDS of battle
    // time swallow the first hit.
    if (_hasBeenHit && now - _lastDamageTime < GRACE_SECONDS)
        return;
    AddOnBuff(damageResult.TargetBuff);
    _hasBeenHit = true;
    _lastDamageTime = now;
    // Health is not held at 0: 3 health less 5 damage leaves -2, and the message below carries
    // that value.
    info->SetHealthPoint(info->HealthPoint() - damageResult.Damage);

    auto* hit = GameMessagePool::Get<PlayerGetHitMessage>();
    hit->Assemble(info->HealthPoint(), damageResult.Damage);
    PlayerModule::DispatchMsg(hit);

    // A hit with no damage skips the hurt animation, camera shake and tracking, but has still
    // restarted the grace time and sent its message, and it flashes the craft too.
    if (damageResult.Damage > 0) {
        if (_roleTemplate)
            PlayRowAnimation(_roleTemplate->AnimationHurt);
        MoveController::ShakeCamera();
        TrackHit("PlayTime_Hurt", damageResult);
    }
    // The earlier flash is stopped before the colour is reset, or its next step would paint over
    // the reset. A killing hit returns below without a new flash, so the craft keeps its normal
    // colour.
    _damageTweener.Kill();
    Flash(0);
    if (info->HealthPoint() <= 0) {
        TrackHit("PlayTime_Dead", damageResult);
        GameControlModule::GameEnd(EnumGameResult::Lose);
        return;
    }
    // Two yoyo loops take the tint from normal to red and back, so the whole flash lasts twice
    // FLASH_SECONDS.
    _damageTweener = engine::Tweens::Float(0, 1, FLASH_SECONDS, [this](float value) { Flash(value); })
                         .SetLoops(2, engine::EnumLoopType::Yoyo)
                         .SetEase(engine::EnumEase::Linear)
                         .SetTarget(this);
}

void PlayerEntity::Flash(float amount) {
    // Only green and blue fade: 0 gives white, the untinted look, 0.25 gives (1, 0.75, 0.75, 1),
    // and 1 gives full red. The clamp keeps the channels within 0 to 1.
    const float t = std::clamp(amount, 0.0f, 1.0f);
    const engine::Color tint{1, 1 - t, 1 - t, 1};
    for (const auto& renderer : _skeletonRenderers)
        if (renderer)
            renderer->SetColor(tint);
    for (const auto& renderer : _spriteRenderers)
        if (renderer)
            renderer->SetColor(tint);
}

void PlayerEntity::AddOnBuff(int buffID) {
    if (buffID != 0 && _buffs)
        _buffs->AddBuff(buffID);
}

// Only CasterBuff matters on this side; the target's part of the record is handled by its own
// GetDamage.
void PlayerEntity::ReceiveDamageInfo(DamageResult damageResult) {
    AddOnBuff(damageResult.CasterBuff);
}

// An id of 0 means no animation, so a row may leave any of them out and the current one plays on.
void PlayerEntity::PlayRowAnimation(int animationID) {
    if (_animationController && animationID != 0)
        _animationController->PlayAnimation(animationID);
}

void PlayerEntity::PlayAnimationBySkill(int animationId) {
    PlayRowAnimation(animationId);
}

void PlayerEntity::SkillAnimationComplete() {
    // The end of the skill is announced before the craft returns to its idle animation.
    PlayerModule::DispatchMsg(GameMessagePool::Get<PlayerSkillEndMessage>());
    StartAnimation();
}

engine::Collider2D* PlayerEntity::GetAttackCollider() {
    return _attackCollider.Get();
}

int PlayerEntity::GetAttackValue() const {
    return _roleTemplate ? _roleTemplate->ATK : 0;
}

void PlayerEntity::StartAnimation() {
    if (_roleTemplate)
        PlayRowAnimation(_roleTemplate->AnimationIdle);
}

void PlayerEntity::PlayVictory() {
    if (_roleTemplate)
        PlayRowAnimation(_roleTemplate->AnimationVictory);
}

void PlayerEntity::PlayDefeated() {
    if (_roleTemplate)
        PlayRowAnimation(_roleTemplate->AnimationFailed);
}

// Refills the health to the limit and adds the revive buff. The hit message is reused with damage
// 0 to announce the new health without reporting a loss.
void PlayerEntity::PlayerRevive() {
    BattleObjectInfo* info = PropertyInfo();
    if (!info)
        return;
    info->SetHealthPoint(info->MaxHealthPoint());
    AddOnBuff(REVIVE_BUFF_ID);
    auto* hit = GameMessagePool::Get<PlayerGetHitMessage>();
    hit->Assemble(info->HealthPoint(), 0);
    PlayerModule::DispatchMsg(hit);
}

float PlayerEntity::GetPlayerMoveSpeed() const {
    const BattleObjectInfo* info = PropertyInfo();
    return info ? info->RealMoveSpeed() : 0;
}

// Refuses a step towards a touching blocker but allows one away from it, so the craft cannot get
// stuck. With the craft at x 1 and a blocker at x 3, a move right is dropped and a move left goes
// through. A blocker at exactly the same x stops neither.
void PlayerEntity::PlayerMove(EnumPlayerMove direction) {
    if (ContainsBuffOfType(EnumBuffType::Stun))
        return;
    const float x = GetTransform().Position().x;
    if (engine::Collider2D* body = _collider.Get()) {
        // Emptied before each query, so that contacts of an earlier move are not counted.
        _blockers.clear();
        body->OverlapCollider(_contactFilter2D, _blockers);
        const std::size_t seen = std::min<std::size_t>(_blockers.size(), MAX_BLOCKERS);
        for (std::size_t i = 0; i < seen; ++i) {
            const float blockerX = _blockers[i]->GetBounds().Center().x;
            if ((blockerX > x && direction == EnumPlayerMove::MoveToRight) ||
                (blockerX < x && direction == EnumPlayerMove::MoveToLeft))
                return;
        }
    }
    const float step = GameCommon::MoveSpeedPerFrame(GetPlayerMoveSpeed());
    // Whatever is not MoveToLeft counts as a move to the right.
    GetTransform().Translate({direction == EnumPlayerMove::MoveToLeft ? -step : step, 0, 0});
}

void PlayerEntity::PlayerRotate(EnumPlayerMove direction) {
    if (ContainsBuffOfType(EnumBuffType::Stun) || !_spaceShip)
        return;
    // Only the ship part turns, together with the legs parented to it; the craft's own transform
    // keeps its rotation, so PlayerMove's steps do not turn with it.
    engine::Transform& ship = _spaceShip->GetTransform();
    engine::Vector3 angles = ship.LocalEulerAngles();
    // Degrees per call, not per second: speed 2 turns two degrees a frame.
    const float turn = GetPlayerRotateSpeed();
    angles.z += direction == EnumPlayerMove::MoveToLeft ? turn : -turn;
    ship.SetLocalEulerAngles(angles);
    if (const auto& rotated = GameControlModule::FlowHooks().TutorialRotateAngle) {
        // The hook gets an angle from 0 up to 360: fmod keeps the sign, so -30 stays -30 and
        // becomes 330 by the addition.
        float angle = std::fmod(ship.LocalEulerAngles().z, 360.0f);
        if (angle < 0)
            angle += 360.0f;
        rotated(angle, ROTATE_TUTORIAL);
    }
}

// Counts legs from 1, so index 1 plays entry 0 of _tentacleEntities. Anything outside the list is
// ignored, and so is a leg that is destroyed or folded.
void PlayerEntity::PlayerAttack(int index) {
    if (index < 1 || static_cast<std::size_t>(index) > _tentacleEntities.size())
        return;
    TentacleEntity* tentacle = _tentacleEntities[static_cast<std::size_t>(index) - 1].Get();
    if (tentacle && !tentacle->IsFolded())
        tentacle->PlayAnimation(EnumAnimationState::Skill1);
}

// True only while neither slot's skill is active. Cooling down does not count here, whereas
// UseSkill refuses a cooling skill and looks at its own slot alone.
bool PlayerEntity::IsSkillAvailable() const {
    for (const auto& skill : _skillBases)
        if (skill && skill->IsSkillActive())
            return false;
    return true;
}

// Null stands for both an index outside 0 to 1 and an empty slot, so callers need a single test.
const SkillBase* PlayerEntity::Skill(int index) const {
    return index >= 0 && index < 2 ? _skillBases[static_cast<std::size_t>(index)].get() : nullptr;
}

float PlayerEntity::GetSkillCoolDownProgress(int index) const {
    const SkillBase* skill = Skill(index);
    return skill ? skill->GetCoolDownProgress() : 0;
}

// Returns true only when the skill was started; the message goes out after the start, and a
// refused use sends none.
bool PlayerEntity::UseSkill(int index) {
    if (index < 0 || index >= 2)
        return false;
    SkillBase* skill = _skillBases[static_cast<std::size_t>(index)].get();
    if (!skill || skill->IsSkillActive() || skill->IsSkillCooling())
        return false;
    skill->UseSkill();
    PlayerModule::DispatchMsg(GameMessagePool::Get<PlayerUseSkillMessage>());
    return true;
}
