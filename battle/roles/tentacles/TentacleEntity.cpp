/*
 * Drives one leg from setup to removal. Initialize looks up the row and the owner first, because
 * the skill, the passive and the idle animation depend on them. After that the work has two
 * halves: UpdateByModule advances the animation and may use the skill, while LateUpdateByModule
 * stops a skill whose rule no longer holds and works out the fold. The halves share _isFolded: the
 * late one sets it, and the next update reads it to hold back the skill's tick and use.
 * Deinitialize takes the passive back before it destroys the object.
 */
#include "battle/roles/tentacles/TentacleEntity.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/animation/AnimationController.h"
#include "battle/buffs/BuffBase.h"
#include "battle/buffs/BuffContainer.h"
#include "battle/control/EnumBattleType.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/PlayerEntity.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/SkillBase.h"
#include "battle/world/MoveController.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/SkillTemplate.h"
#include "framework/config/TentacleTemplate.h"

namespace {

// Walks the tree depth first, a parent before its children, so the muzzles come out in hierarchy
// order. The pointers are borrowed from the scene objects.
void CollectShootPoints(engine::SceneObject* object, std::vector<engine::Transform*>& points) {
    if (object->Name() == TentacleEntity::SHOOT_POINT)
        points.push_back(&object->GetTransform());
    for (engine::SceneObject* child : object->Children())
        CollectShootPoints(child, points);
}

// The signed turn from `to` to `from`, in -180..180 degrees.
float DeltaAngle(float from, float to) {
    // fmod leaves a value between -360 and 360, so one correction is enough: from 350 and to 10
    // give 340, which becomes -20.
    float delta = std::fmod(from - to, 360.0f);
    if (delta > 180)
        delta -= 360;
    else if (delta < -180)
        delta += 360;
    return delta;
}

// Without a move controller the ship counts as standing, so a WhileStaying leg may fire and a
// WhileRotating one may not.
bool IsMovePressed() {
    const MoveController* rig = MoveController::Instance();
    return rig && rig->IsRotating();
}

} // namespace

TentacleEntity::TentacleEntity() = default;

// Defined here because the header only forward-declares AnimationController and SkillBase, and the
// unique_ptr members need the full types to delete them.
TentacleEntity::~TentacleEntity() = default;

void TentacleEntity::ReadFields(const engine::FieldReader& fields) {
    fields.Read(TOWARD_DOWN_FIELD, _towardDownAngle);
    fields.Read(WARP_FIELD, _warpAngle);
}

void TentacleEntity::Initialize(const EquippedTentacle& tentacleInfo, float angle) {
    _tentacleInfo = tentacleInfo;
    _tentacleTemplate = TentacleConfig::GetDataByKey(tentacleInfo.TentacleID);
    engine::SceneObject* self = GetSceneObject();
    const engine::SceneObject* parent = self->Parent();
    // The search starts at the parent, so it finds the role the leg hangs on; the player entity
    // stands in when there is none.
    _owner = parent ? parent->GetComponentInParent<BaseRole>(true) : nullptr;
    if (!_owner)
        _owner = PlayerModule::GetPlayerEntity();
    engine::SceneObject* attack = self->FindDeep(ATTACK_COLLIDER);
    _attackCollider = attack ? attack->GetComponent<engine::Collider2D>() : nullptr;
    InitializeAnimation();
    InitializeSkill();
    InitializePassive();
    InitializeShootPoint();
    CalculateOriginPosition(angle);
    PlayAnimation(EnumAnimationState::Idle);
}

void TentacleEntity::InitializeAnimation() {
    _tentacleAnimation = GetSceneObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    // Dropped before the lookup, so a leg without a skeleton ends with no controller, and the
    // animation calls that test for one do nothing.
    _animationController.reset();
    if (engine::SkeletonAnimation* skeleton = _tentacleAnimation.Get()) {
        _animationController = std::make_unique<AnimationController>(GetSceneObject());
        _animationController->Initialize(skeleton);
    }
}

void TentacleEntity::InitializeSkill() {
    _skillBases.clear();
    // A missing row or skill id 0 leaves the list empty: such a leg still animates and folds but
    // has nothing to fire.
    if (!_tentacleTemplate || _tentacleTemplate->SkillID1 == 0)
        return;
    _skillBases.push_back(std::make_unique<SkillBase>(_tentacleTemplate->SkillID1, this));
    for (const auto& skill : _skillBases)
        skill->Initialize();
}

void TentacleEntity::InitializePassive() {
    _givenPassive = 0;
    BaseRole* owner = _owner.Get();
    if (!_tentacleTemplate || _tentacleTemplate->PassiveBuff == 0 || !owner)
        return;
    owner->AddOnBuff(_tentacleTemplate->PassiveBuff);
    // Noted only once the buff has been given, so TakeBackPassive has an id to look for only when
    // this leg added one.
    _givenPassive = _tentacleTemplate->PassiveBuff;
}

void TentacleEntity::InitializeShootPoint() {
    _shootPoints.clear();
    CollectShootPoints(GetSceneObject(), _shootPoints);
}

void TentacleEntity::CalculateOriginPosition(float angle) {
    engine::Transform& transform = GetTransform();
    transform.SetLocalEulerAngles({0, 0, angle});
    // Turns ORIGIN_OFFSET about the z axis and keeps its depth. Slot angle 0 gives (0.6, 0, 1)
    // extended and (-0.6, 0, 1) folded; slot angle 90 gives (0, 0.6, 1) and (0, -0.6, 1).
    const auto turned = [](float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        return engine::Vector3{ORIGIN_OFFSET.x * std::cos(radians) - ORIGIN_OFFSET.y * std::sin(radians),
                               ORIGIN_OFFSET.x * std::sin(radians) + ORIGIN_OFFSET.y * std::cos(radians),
                               ORIGIN_OFFSET.z};
    };
    _equippedPosition = turned(angle);
    _foldedPosition = turned(angle + 180);
    transform.SetLocalPosition(_equippedPosition);
}

void TentacleEntity::TakeBackPassive() {
    // A passive held for longer than its leg would outlive the weapon that gave it.
    const auto* player = dynamic_cast<PlayerEntity*>(_owner.Get());
    BuffContainer* buffs = player ? player->GetBuffContainer() : nullptr;
    if (buffs && _givenPassive != 0)
        for (std::size_t i = 0; i < buffs->Count(); ++i)
            if (BuffBase* buff = buffs->At(i); buff->BuffID() == _givenPassive)
                buff->ForceTerminate();
    // Cleared so that a second call finds nothing to take back.
    _givenPassive = 0;
}

void TentacleEntity::Deinitialize() {
    // Has to come before the destruction, since it still needs the leg's owner and passive id. The
    // skills are not cleared here; they go with the component.
    TakeBackPassive();
    if (_animationController)
        _animationController->Deinitialize();
    engine::SceneObject::Destroy(GetSceneObject());
}

BaseRole* TentacleEntity::Owner() const {
    return _owner.Get();
}

bool TentacleEntity::IsPaused() {
    return SpawnEnemyModule::IsPauseEnemy();
}

void TentacleEntity::TickAnimation() {
    if (_animationController)
        _animationController->UpdateByModule();
}

void TentacleEntity::UpdateByModule() {
    // A pause holds the animation as well as the skill; the late half does not ask for it.
    if (IsPaused())
        return;
    TickAnimation();
    UpdateSkill();
}

void TentacleEntity::UpdateSkill() {
    if (GameControlModule::IsGameStarted())
        TickSkills(true);
}

void TentacleEntity::TickSkills(bool mayUse) {
    for (const auto& skill : _skillBases) {
        // A folded leg's skills get no tick at all, so they stand still until it unfolds.
        if (!_isFolded)
            skill->UpdateByModule();
        if (mayUse && skill->IsSkillAvailable() && IsSkillCastConditionFit())
            skill->UseSkill();
    }
}

EnumTentacleActive TentacleEntity::ActiveWay() const {
    return _tentacleTemplate ? static_cast<EnumTentacleActive>(_tentacleTemplate->ActiveWay)
                             : EnumTentacleActive::Undefined;
}

bool TentacleEntity::IsSkillCastConditionFit() const {
    if (_isFolded)
        return false;
    switch (ActiveWay()) {
    case EnumTentacleActive::Always:
        return true;
    case EnumTentacleActive::WhileRotating:
        return IsMovePressed();
    case EnumTentacleActive::WhileStaying:
        return !IsMovePressed();
    // Undefined, which also stands for a missing row, and unknown values from the table never
    // fire.
    default:
        return false;
    }
}

void TentacleEntity::LateUpdateByModule() {
    CalculateSkillState();
    CalculateTentacleFoldState();
}

// The counterpart of IsSkillCastConditionFit for a skill already in use. It terminates again on
// each call for as long as the rule is broken, so TerminateSkill must bear being repeated.
void TentacleEntity::CalculateSkillState() {
    const EnumTentacleActive way = ActiveWay();
    const bool pressed = IsMovePressed();
    if ((way == EnumTentacleActive::WhileStaying && pressed) ||
        (way == EnumTentacleActive::WhileRotating && !pressed))
        TerminateSkill();
}

float TentacleEntity::FoldAmount(float input) {
    const auto& curve = GameControlModule::FlowHooks().GetFoldCurve;
    const engine::AnimationCurve* foldCurve = curve ? curve() : nullptr;
    // Without the curve asset a leg folds along a straight line.
    return foldCurve && !foldCurve->Empty() ? foldCurve->Evaluate(input) : input;
}

void TentacleEntity::CalculateTentacleFoldState() {
    engine::Transform& transform = GetTransform();
    // Legs do not fold in an air battle. Only the flag is cleared here; the position is left as it
    // is.
    if (GameControlModule::CurrentBattleType() == EnumBattleType::Air) {
        _isFolded = false;
        return;
    }
    // Uses the world angle, so the ship's own turn counts as well as the slot's: the same leg
    // folds and unfolds as the ship rotates.
    const float away = std::fabs(DeltaAngle(transform.EulerAngles().z, _towardDownAngle));
    if (away <= _warpAngle + ANGLE_EPSILON) {
        // The skill is terminated only on the way into the range, while the position below is set
        // anew on every call inside it.
        if (!_isFolded) {
            _isFolded = true;
            TerminateSkill();
        }
        // With the default 270 and 70, a leg at 235 is 35 away and gets (70 - 35) / 70 = 0.5; at
        // 200 it gets 0 and, without a curve, still stands at its equipped position though it
        // counts as folded. The clamp catches the slightly negative value that ANGLE_EPSILON lets
        // through, and a zero range skips the division and folds fully.
        const float input = _warpAngle > 0 ? std::clamp((_warpAngle - away) / _warpAngle, 0.0f, 1.0f) : 1.0f;
        const float fold = FoldAmount(input);
        transform.SetLocalPosition(_equippedPosition + (_foldedPosition - _equippedPosition) * fold);
    } else if (_isFolded) {
        _isFolded = false;
        // The last fold step may have left the leg short of its extended place, so leaving the
        // range puts it there exactly.
        transform.SetLocalPosition(_equippedPosition);
    }
}

void TentacleEntity::TerminateSkill() {
    for (const auto& skill : _skillBases)
        skill->TerminateSkill();
    PlayAnimation(EnumAnimationState::Idle);
}

void TentacleEntity::PlayAnimation(int animationID) {
    // Id 0 in a row means no animation, and whatever is playing goes on.
    if (_animationController && animationID != 0)
        _animationController->PlayAnimation(animationID);
}

void TentacleEntity::PlayAnimation(EnumAnimationState animationState) {
    if (!_tentacleTemplate)
        return;
    switch (animationState) {
    case EnumAnimationState::Idle:
        PlayAnimation(_tentacleTemplate->AnimationIdle);
        break;
    case EnumAnimationState::Skill1:
        // The animation belongs to the skill's row, not the leg's, so a skill id without a row
        // plays nothing.
        if (const SkillTemplate* skill = SkillConfig::GetDataByKey(_tentacleTemplate->SkillID1))
            PlayAnimation(skill->AnimationID);
        break;
    default:
        break;
    }
}

void TentacleEntity::ReceiveDamageInfo(DamageResult damageResult) {
    // A leg has no buffs of its own: what its hits give the caster goes to the craft it hangs on.
    if (BaseRole* owner = _owner.Get(); owner && damageResult.CasterBuff != 0)
        owner->AddOnBuff(damageResult.CasterBuff);
}

void TentacleEntity::PlayAnimationBySkill(int animationId) {
    PlayAnimation(animationId);
}

void TentacleEntity::SkillAnimationComplete() {
    PlayAnimation(EnumAnimationState::Idle);
}

engine::Collider2D* TentacleEntity::GetAttackCollider() {
    return _attackCollider.Get();
}

int TentacleEntity::GetAttackValue() const {
    return _tentacleTemplate ? _tentacleTemplate->Attack : 0;
}

std::string TentacleEntity::AttackerID() const {
    return _tentacleTemplate ? std::to_string(_tentacleTemplate->ID) : std::string();
}
