/*
 * Drives a standard enemy from its config row: Initialize builds the stats, skill, buffs,
 * colliders and animation, and UpdateByModule then ticks them. AI picks a target and decides each
 * tick between blowing up, jumping ahead, moving and using the skill; MoveToTarget passes movement
 * to the routine for the row's move method. Damage enters through GetDamage and TakeHit, which end
 * either in a flash and shake or in ShowDeath and OnKilled. The X and Y flip flags are shared by
 * movement and drawing, and the tweens hold pointers into the enemy, so Deinitialize has to stop
 * them.
 */
#include "enemies/normal/NormalEnemy.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/animation/AnimationController.h"
#include "battle/animation/EffectInfo.h"
#include "battle/animation/EffectModule.h"
#include "battle/buffs/BuffContainer.h"
#include "battle/control/EnumBattleType.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillHelper.h"
#include "battle/skills/SkillTargetHelper.h"
#include "battle/world/BaseSpawnPoint.h"
#include "battle/world/SpawnEnemyModule.h"
#include "enemies/base/EnemyHooks.h"
#include "enemies/base/EnemyMath.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/config/SkillTemplate.h"
#include "framework/core/GameCommon.h"
#include "framework/core/LogModule.h"

namespace {

// The spawn-to-target ratio of a 16:9 screen that tells a sideways swing from an upright one.
constexpr float SWING_ASPECT = 1.7777778f;
// Both swing speeds are in units per second, as MoveSwing divides them by FRAME_RATE. They act
// across the approach; the speed of the approach itself comes from the row.
constexpr float SWING_SIDEWAYS_SPEED = 5;
constexpr float SWING_UPRIGHT_SPEED = 8.5f;
// The turn limits are compared with the enemy's own coordinates, not with its distance from the
// target, so the swing stays in a fixed band of the field.
constexpr float SWING_TURN_HEIGHT = 2;
constexpr float SWING_TURN_WIDTH = 3;
constexpr float MIN_FLIP_DISTANCE = 3;
// Share of each spiral step taken off the radius: a step of 0.1 brings the enemy 0.025 closer.
constexpr float SPIRAL_SHRINK = 0.25f;
constexpr float TINY = 0.00001f;

bool IsGroundBattle() {
    return GameControlModule::CurrentBattleType() == EnumBattleType::Ground;
}

} // namespace

NormalEnemy::NormalEnemy() {
    _shootPoints.reserve(4);
}

NormalEnemy::~NormalEnemy() = default;

EnemyInfo* NormalEnemy::Info() const {
    return GetEnemyInfo();
}

float NormalEnemy::Speed() const {
    const EnemyInfo* info = Info();
    return info ? info->RealMoveSpeed() : 0;
}

// Sets the enemy up from its row and resets what an earlier life may have left: target, spiral
// sense, swing direction, tint and damaged state. Without a row the stats keep their defaults and
// there is no skill.
void NormalEnemy::Initialize() {
    BaseEnemy::Initialize();
    const EnemyTemplate* row = GetEnemyTemplate();
    auto info = std::make_unique<EnemyInfo>();
    if (row) {
        info->SetMoveSpeed(row->SPD);
        info->SetAttackDistance(row->Distance);
        info->SetHealthPoint(row->HP);
        info->SetMaxHealthPoint(row->HP);
        info->SetBoomDistance(row->BoomDistance);
        // The number is not checked here; a value outside the enum ends in the default case of
        // MoveToTarget, which reports it.
        info->SetMoveMethod(static_cast<EnumMoveMethod>(row->MoveType));
    }
    SetPropertyInfo(std::move(info));

    engine::SceneObject* self = GetSceneObject();
    _skeleton = self->GetComponentInChildren<engine::SkeletonAnimation>(true);
    _animationController = std::make_shared<AnimationController>(self);
    _animationController->Initialize(_skeleton.Get());
    if (row)
        PlayRowAnimation(row->AnimationIdle);
    _currentAlpha = 1;
    Tint(engine::Color::White());

    auto buffs = std::make_unique<BuffContainer>(this);
    // The container is owned by _buffContainer, and _buffs is a plain pointer to the same object
    // for calls that need the concrete type. It has to be taken before the move, which empties the
    // local pointer.
    _buffs = buffs.get();
    _buffContainer = std::move(buffs);
    _buffs->Initialize();
    if (row && row->Buff != 0)
        _buffs->AddBuff(row->Buff);

    _skill.reset();
    // A skill number with no row in the table leaves _skill null, and SkillLetsMove then lets the
    // enemy move at any range.
    if (row && SkillConfig::GetDataByKey(row->Skill)) {
        _skill = std::make_unique<SkillBase>(row->Skill, this);
        _skill->Initialize();
    }

    // Has to be done before FlipAxisXCheck(true) below, because the flip also turns the shoot
    // points.
    _shootPoints.clear();
    EnemyMath::CollectNamed(self, "ShootPoint", false, _shootPoints);
    _contactFilter2D = {};
    _contactFilter2D.SetLayerMask(engine::Physics2D::GetMask({MOVE_BLOCKER_LAYER}));
    engine::SceneObject* attack = self->FindDeep("AttackCollider");
    engine::SceneObject* hit = self->FindDeep("HitCollider");
    _attackCollider = attack ? attack->GetComponent<engine::Collider2D>() : nullptr;
    _hitCollider = hit ? hit->GetComponent<engine::Collider2D>() : nullptr;
    _target = nullptr;
    _archimedeanSprialAngle = EnumArchimedeanSprialAngle::Undefined;
    _swingDirection = EnumSwingDirection::Undefined;
    // The init call skips the dead zone and applies the scale even if the flag does not change, so
    // the skeleton and the flags start out in agreement.
    FlipAxisXCheck(true);
    _isChanged = false;
}

// The flash and fade callbacks use this enemy, and the shake callback holds a raw pointer to the
// skeleton's transform; stopping them here keeps them from running after the enemy is put away.
void NormalEnemy::Deinitialize() {
    BaseEnemy::Deinitialize();
    if (_skill)
        _skill->Deinitialize();
    if (_buffs)
        _buffs->Deinitialize();
    StopFlash();
    _alphaTweener.Kill();
    _shakeTweener.Kill();
}

// AI runs first and may kill the enemy by a collision, so death is tested after it: the skill and
// buffs then get no tick, while the animation still does.
void NormalEnemy::UpdateByModule() {
    BaseEnemy::UpdateByModule();
    AI();
    if (_animationController)
        _animationController->UpdateByModule();
    if (IsDead())
        return;
    if (_skill)
        _skill->UpdateByModule();
    if (_buffs)
        _buffs->UpdateByModule();
}

// Stops only AI. Skill and buffs are still ticked by UpdateByModule, so the buff that holds the
// enemy goes on being updated.
bool NormalEnemy::IsHeld() const {
    return ContainsBuffOfType(EnumBuffType::Chickenize) || ContainsBuffOfType(EnumBuffType::Crawled) ||
           ContainsBuffOfType(EnumBuffType::Stun);
}

bool NormalEnemy::IsConfused() const {
    return ContainsBuffOfType(EnumBuffType::Confused);
}

// Keeps _target up to date and returns false if there is nobody to act on. Without confusion it is
// the player, which also drops a target left from a confusion that has ended. A confused enemy
// stays with its living non-player target, otherwise searches for the closest one, and falls back
// to the player if the search finds none.
bool NormalEnemy::ChooseTarget() {
    BaseRole* target = _target.Get();
    if (target && target->IsDead())
        target = nullptr;
    BaseRole* player = PlayerModule::GetPlayerEntity();
    if (IsConfused()) {
        if (!target || target == player) {
            BaseRole* other = SkillTargetHelper::GetClosestTarget(
                EnumSideType::Player, GetTransform().Position(), CONFUSED_SEARCH_RADIUS, this);
            target = other ? other : player;
        }
    } else if (!target || target != player) {
        target = player;
    }
    if (target && target->IsDead() && target != player)
        target = nullptr;
    _target = target;
    return target != nullptr;
}

// Asked only within attack distance. A ready skill gives false, which stops the enemy and lets AI
// reach UseSkill; a cooling skill gives true, so the enemy closes in between uses.
bool NormalEnemy::SkillLetsMove() const {
    if (!_skill)
        return true;
    return (_skill->IsSkillActive() && _skill->IsMovableWhileActive()) || _skill->IsSkillCooling();
}

// The order of the tests is the priority: a collision comes before the jump, the jump before
// movement, and the skill is used only if none of them applied.
void NormalEnemy::AI() {
    if (IsDead() || IsHeld())
        return;
    if (!ChooseTarget())
        return;
    BaseRole* target = _target.Get();
    const engine::Vector3 position = GetTransform().Position();
    const engine::Vector3 targetPosition = target->GetTransform().Position();
    // One unit is taken off the distance between centres before it is compared with the row's
    // ranges: with BoomDistance 0.5 the enemy blows up from a distance of 1.5.
    const float d = engine::Vector3::Distance(position, targetPosition) - 1;
    const EnemyInfo* info = Info();
    if (info->BoomDistance() >= d) {
        if (target == PlayerModule::GetPlayerEntity())
            CollisionOnPlayer();
        else
            CollisionOnOtherEnemy(target);
        return;
    }
    // In a ground battle an enemy left far behind on the left is moved ahead of the target instead
    // of chasing it: at x -18 with the target at x 0 on the same height, d is 17 and it reappears
    // at x 16. The flip check then turns it towards the player.
    if (IsGroundBattle() && d > CATCH_UP_DISTANCE && targetPosition.x > position.x) {
        GetTransform().SetPosition({targetPosition.x + CATCH_UP_DISTANCE, position.y, position.z});
        FlipAxisXCheck(false);
        return;
    }
    if (d > info->AttackDistance() || SkillLetsMove()) {
        MoveToTarget(targetPosition);
        return;
    }
    // A confused enemy in reach with a ready skill neither moves nor attacks.
    if (!IsConfused() && _skill && _skill->IsSkillAvailable())
        _skill->UseSkill();
}

// The enemy kills itself through the normal damage path, so the death effect and OnKilled run as
// for any other kill. The player then loses one point, however strong the enemy is.
void NormalEnemy::CollisionOnPlayer() {
    DamageResult self;
    self.Damage = Info()->MaxHealthPoint();
    self.IsKilledAfterDamage = true;
    GetDamage(self);
    BaseRole* player = PlayerModule::GetPlayerEntity();
    if (!player)
        return;
    const BattleObjectInfo* playerInfo = player->PropertyInfo();
    DamageResult hit;
    hit.SkillCaster = this;
    hit.Damage = 1;
    // The caller has to predict the kill: at 1 health the hit is marked as deadly, at 2 it is not.
    // Without player info it is not marked.
    hit.IsKilledAfterDamage = playerInfo && playerInfo->HealthPoint() <= 1;
    player->GetDamage(hit);
}

// The other one loses this enemy's current health, and this enemy loses the other's maximum. With
// 100 health against one at 40 of 60, the other dies and this enemy is left with 40; with 30
// against 50 of 80, the other keeps 20 and this enemy dies.
void NormalEnemy::CollisionOnOtherEnemy(BaseRole* other) {
    if (!other || !other->PropertyInfo())
        return;
    // Copied first, so that the damage and the kill forecast rest on the same number whatever the
    // hit sets off.
    const int ownHealth = Info()->HealthPoint();
    DamageResult toOther;
    toOther.Damage = ownHealth;
    toOther.IsKilledAfterDamage = other->PropertyInfo()->HealthPoint() <= ownHealth;
    other->GetDamage(toOther);
    DamageResult toSelf;
    toSelf.Damage = other->PropertyInfo()->MaxHealthPoint();
    toSelf.IsKilledAfterDamage = Info()->HealthPoint() <= toSelf.Damage;
    GetDamage(toSelf);
}

// Takes its own way out without GetDamage or OnKilled, so an ExplosionWhenDeath buff is not forced
// here. ShowDeath comes before SpawnDead because it does nothing on an inactive object.
void NormalEnemy::SelfDestruct() {
    if (IsDead())
        return;
    if (BaseRole* player = PlayerModule::GetPlayerEntity())
        player->GetDamage(SkillHelper::SelfDestructDamageCalculate(this, player));
    ShowDeath();
    Info()->SetHealthPoint(0);
    SpawnEnemyModule::SpawnDead(this, true);
}

void NormalEnemy::MoveToTarget(engine::Vector3 position) {
    // While a skill is active its animation is left alone, even if the skill allows movement.
    if (!_skill || !_skill->IsSkillActive())
        PlayRowAnimation(GetEnemyTemplate() ? GetEnemyTemplate()->AnimationMove : 0);
    FlipAxisYCheck();
    const EnumMoveMethod method = Info()->MoveMethod();
    switch (method) {
    case EnumMoveMethod::Undefined:
    case EnumMoveMethod::ByAI:
        break;
    case EnumMoveMethod::XAndY:
        MoveStraightInAir(position, true);
        break;
    case EnumMoveMethod::OnlyX:
        // A walker turns round once the player has passed it well.
        FlipAxisXCheck(false);
        MoveAlongGround(position, true);
        break;
    case EnumMoveMethod::ArchimedeanSpiral:
        MoveSpiral(position, true);
        break;
    case EnumMoveMethod::Swing:
        MoveSwing(position);
        break;
    default:
        ReportMoveMethod(static_cast<int>(method));
        break;
    }
}

void NormalEnemy::ReportMoveMethod(int moveMethod) {
    // Out of range: the enemy stands, and the row is named once.
    if (_moveMethodReported)
        return;
    _moveMethodReported = true;
    LogModule::Error("Enemy " + std::to_string(GetEnemyTemplate() ? GetEnemyTemplate()->ID : 0) +
                     ": move type " + std::to_string(moveMethod) + " is out of range");
}

// Turns first and then takes the full step along the new right axis, so the path bends towards the
// target instead of pointing straight at it. The amount given to TurnToward grows with the step:
// 0.13 gives 0.1, so faster enemies also turn more per frame.
void NormalEnemy::MoveStraightInAir(engine::Vector3 position, bool mirror) {
    engine::Transform& transform = GetTransform();
    const bool flipped = mirror && _isFlippedAxisX;
    const float step = GameCommon::MoveSpeedPerFrame(Speed());
    EnemyMath::TurnToward(transform, position, flipped, step / 1.3f);
    // For a flipped enemy forward is the negative right axis, matching the flag given to
    // TurnToward.
    const engine::Vector3 right = transform.Right() * (flipped ? -step : step);
    transform.SetPosition(transform.Position() + right);
}

// Changes x only, by a full step towards the position. Returns false, without moving, if a blocker
// stands in the way; at equal x the step is 0 and it returns true.
bool NormalEnemy::MoveAlongGround(engine::Vector3 position, bool blockerTest) {
    engine::Transform& transform = GetTransform();
    const engine::Vector3 at = transform.Position();
    const float speed = GameCommon::MoveSpeedPerFrame(Speed());
    const float step = position.x > at.x ? speed : (position.x < at.x ? -speed : 0);
    if (blockerTest && _hitCollider) {
        std::array<engine::Collider2D*, MAX_BLOCKER_HITS> results{};
        const int count = engine::Physics2D::OverlapCollider(*_hitCollider, _contactFilter2D, results);
        for (int i = 0; i < count; ++i) {
            if (!results[static_cast<size_t>(i)])
                continue;
            const float blockerX = results[static_cast<size_t>(i)]->GetBounds().Center().x;
            // Only blockers whose centre lies in the direction of travel count, so an enemy
            // overlapping one can still walk away from it: at x 5 going left, a blocker centred at
            // 6 is ignored.
            if ((step > 0 && blockerX > at.x) || (step < 0 && blockerX < at.x))
                return false;
        }
    }
    transform.SetPosition({at.x + step, at.y, at.z});
    return true;
}

void NormalEnemy::MoveSpiral(engine::Vector3 position, bool mirror) {
    if (!SpiralStep(GetTransform(), position, Speed(), _archimedeanSprialAngle, mirror && _isFlippedAxisX))
        MoveStraightInAir(position, mirror);
}

// Moves one step round the position while drawing closer, and turns the body along the path.
// Returns false, leaving the transform alone, beyond SPIRAL_RADIUS, where MoveSpiral flies
// straight instead. It works only on its arguments and the battle type; the caller keeps the sense
// between calls.
bool NormalEnemy::SpiralStep(engine::Transform& transform, engine::Vector3 position, float speed,
                             EnumArchimedeanSprialAngle& sense, bool mirrored) {
    const engine::Vector3 at = transform.Position();
    const bool above = position.y > at.y;
    // Chosen once, even while still out of range, and kept from then on. An enemy below the target
    // starts round beneath it, one above starts over the top: with the target to the right and
    // above, Clockwise raises an angle of 225 degrees towards 270.
    if (sense == EnumArchimedeanSprialAngle::Undefined) {
        if (position.x > at.x)
            sense =
                above ? EnumArchimedeanSprialAngle::Clockwise : EnumArchimedeanSprialAngle::CounterClockwise;
        else
            sense =
                above ? EnumArchimedeanSprialAngle::CounterClockwise : EnumArchimedeanSprialAngle::Clockwise;
    }
    if (engine::Vector2::Distance(at.XY(), position.XY()) > SPIRAL_RADIUS)
        return false;
    if (IsGroundBattle() && at.y <= SPIRAL_GROUND_HEIGHT)
        sense = sense == EnumArchimedeanSprialAngle::CounterClockwise
                    ? EnumArchimedeanSprialAngle::Clockwise
                    : EnumArchimedeanSprialAngle::CounterClockwise;
    const float r = engine::Vector3::Distance(at, position);
    // On the centre itself there is no angle to advance.
    if (r < TINY)
        return true;
    const float step = GameCommon::MoveSpeedPerFrame(speed);
    float angle = std::atan2(at.y - position.y, at.x - position.x);
    // Dividing by the radius turns the step into radians, so the speed along the arc stays the
    // same at any distance: a step of 0.1 at radius 2 gives 0.05 radians, and the next radius is
    // 1.975.
    angle += sense == EnumArchimedeanSprialAngle::Clockwise ? step / r : -step / r;
    const float radius = std::min(r - SPIRAL_SHRINK * step, SPIRAL_RADIUS);
    const engine::Vector3 next{position.x + radius * std::cos(angle), position.y + radius * std::sin(angle),
                               0};
    const engine::Vector3 motion = next - at;
    transform.SetPosition(next);
    // The body faces the way it really moved, inward drift included; a mirrored one needs half a
    // turn more, as its front is on the other side.
    const float heading = EnemyMath::Degrees(std::atan2(motion.y, motion.x)) + (mirrored ? 180.0f : 0.0f);
    transform.SetRotation(engine::Quaternion::Euler(0, 0, heading));
    return true;
}

// Approaches along one axis while swinging across the other. The side it came from picks the axis,
// and _swingDirection is kept between frames until a limit turns it round.
void NormalEnemy::MoveSwing(engine::Vector3 position) {
    engine::Transform& transform = GetTransform();
    const engine::Vector3 at = transform.Position();
    const float speed = Speed();
    EnemyInfo* info = Info();
    // Close to the target the swing ends for good: the stored method becomes XAndY, so later ticks
    // no longer come here. With attack distance 4 and speed 2 this happens at 7 units.
    if (engine::Vector2::Distance(at.XY(), position.XY()) <= info->AttackDistance() + 1 + speed) {
        info->SetMoveMethod(EnumMoveMethod::XAndY);
        MoveStraightInAir(position, true);
        return;
    }
    // Without a spawn point (spawned by a buff) it swings from where it stands.
    const engine::Vector3 origin = SpawnPoint() ? SpawnPoint()->GetTransform().Position() : at;
    engine::Vector2 u = (origin - position).XY();
    // Guards the normalization when the origin and the target coincide; the zero vector then takes
    // the upright branch below.
    u = u.Length() < TINY ? engine::Vector2{0, 0} : u.Normalized();
    if (_swingDirection == EnumSwingDirection::Undefined)
        _swingDirection = engine::Random::Global().Value() > 0.5f ? EnumSwingDirection::ToRight
                                                                  : EnumSwingDirection::ToLeft;
    const float advance = GameCommon::MoveSpeedPerFrame(speed);
    engine::Vector2 step;
    float heading = 0;
    // Compares the direction with the screen's shape: (0.96, 0.28) gives 0.54 against 0.28 and
    // swings up and down, while (0.8, 0.6) gives 0.45 against 0.6 and swings left and right.
    if (std::fabs(u.x / SWING_ASPECT) > std::fabs(u.y)) {
        if (at.y >= SWING_TURN_HEIGHT)
            _swingDirection = EnumSwingDirection::ToRight;
        else if (at.y <= -SWING_TURN_HEIGHT)
            _swingDirection = EnumSwingDirection::ToLeft;
        // In this branch ToLeft means up and ToRight means down, so reaching the upper limit sets
        // ToRight.
        const float swing = _swingDirection == EnumSwingDirection::ToLeft ? 1.0f : -1.0f;
        const float forward = u.x > 0 ? -1.0f : 1.0f;
        step = {forward * advance, swing * SWING_SIDEWAYS_SPEED / GameCommon::FRAME_RATE};
        // An enemy coming from the right moves left, and the half turn makes up for its mirrored
        // body.
        heading = EnemyMath::Degrees(std::atan2(step.y, step.x)) + (u.x >= 0 ? 180.0f : 0.0f);
    } else {
        if (at.x <= -SWING_TURN_WIDTH)
            _swingDirection = EnumSwingDirection::ToRight;
        else if (at.x >= SWING_TURN_WIDTH)
            _swingDirection = EnumSwingDirection::ToLeft;
        const float swing = _swingDirection == EnumSwingDirection::ToLeft ? -1.0f : 1.0f;
        const float forward = u.y > 0 ? -1.0f : 1.0f;
        step = {swing * SWING_UPRIGHT_SPEED / GameCommon::FRAME_RATE, forward * advance};
        // The quarter turn makes straight down the zero rotation: a step with no sideways part has
        // an angle of -90, which becomes 0.
        heading = EnemyMath::Degrees(std::atan2(step.y, step.x)) + 90.0f;
    }
    transform.SetPosition({at.x + step.x, at.y + step.y, at.z});
    FaceAngle(heading);
}

void NormalEnemy::FaceAngle(float degrees) {
    GetTransform().SetRotation(engine::Quaternion::Euler(0, 0, degrees));
}

// Faces the enemy by the player's position, whoever its target is. Within the larger of its speed
// and 3 units the old facing stays, so it does not flip to and fro while passing: with speed 2 and
// the player at 0 it keeps its facing at x 2.5 and may change it at 3.5.
void NormalEnemy::FlipAxisXCheck(bool isInit) {
    const float x = GetTransform().Position().x;
    const float playerX = GameControlModule::PlayerCenterPosition().x;
    if (!isInit && std::fabs(x - playerX) < std::max(Speed(), MIN_FLIP_DISTANCE))
        return;
    const bool flipped = x > playerX;
    if (isInit || flipped != _isFlippedAxisX) {
        _isFlippedAxisX = flipped;
        ApplyFlip();
    }
}

// A body turned past the vertical has its up axis pointing down; mirroring the skeleton in Y keeps
// it from being drawn upside down. Walkers are left out, since their movement does not rotate
// them.
void NormalEnemy::FlipAxisYCheck() {
    if (Info()->MoveMethod() == EnumMoveMethod::OnlyX)
        return;
    const bool flipped = GetTransform().Up().y < 0;
    if (flipped != _isFlippedAxisY) {
        _isFlippedAxisY = flipped;
        ApplyFlip();
    }
}

void NormalEnemy::SetFlippedAxes(bool flippedX, bool flippedY) {
    _isFlippedAxisX = flippedX;
    _isFlippedAxisY = flippedY;
    ApplyFlip();
}

// Mirrors only the skeleton, by a negative scale. The shoot points are turned half round the Y
// axis instead, so that they point the way the mirrored body faces.
void NormalEnemy::ApplyFlip() {
    if (engine::SkeletonAnimation* skeleton = _skeleton.Get())
        skeleton->GetTransform().SetLocalScale(
            {_isFlippedAxisX ? -1.0f : 1.0f, _isFlippedAxisY ? -1.0f : 1.0f, 1});
    for (engine::Transform* point : _shootPoints)
        if (point)
            point->SetLocalRotation(engine::Quaternion::Euler(0, _isFlippedAxisX ? 180.0f : 0.0f, 0));
}

// The test for death keeps later hits from running TakeHit again, and with it a second death
// effect and OnKilled.
void NormalEnemy::GetDamage(DamageResult damageResult) {
    BaseEnemy::GetDamage(damageResult);
    if (IsDead())
        return;
    TakeHit(damageResult);
}

void NormalEnemy::TakeHit(const DamageResult& damageResult) {
    EnemyInfo* info = Info();
    AddOnBuff(damageResult.TargetBuff);
    info->SetHealthPoint(info->HealthPoint() - damageResult.Damage);
    const EnemyTemplate* row = GetEnemyTemplate();
    // Happens once, at half health or less: with a maximum of 100, the hit that leaves 50 does it.
    // The flag has to be set before StopFlash below, because RestoreSkin reads it to choose the
    // skin.
    if (row && row->DamageSkin && !_isChanged && info->HealthPoint() <= info->MaxHealthPoint() / 2) {
        _isChanged = true;
        if (engine::SkeletonAnimation* skeleton = _skeleton.Get(); skeleton && skeleton->GetSkeleton())
            skeleton->GetSkeleton()->SetSkin(DAMAGED_SKIN);
    }
    if (damageResult.Damage > 0)
        StopFlash();
    // A hit that empties the health kills whatever its record predicted; otherwise the enemy
    // would stay on the field dead and its wave would never clear.
    if (damageResult.IsKilledAfterDamage || info->HealthPoint() <= 0) {
        // Damage above what was left has made the health negative, as 10 minus 25 gives -15; it is
        // put to 0 before the death handlers see it.
        info->SetHealthPoint(0);
        ShowDeath();
        OnKilled(damageResult);
        return;
    }
    // A hit without damage, such as one that only brings a buff, shows no flash or shake.
    if (damageResult.Damage < 1)
        return;
    // The red flash writes full opacity, so a faded or fading enemy is not flashed.
    if (_currentAlpha >= 1)
        StartFlash();
    if (engine::SkeletonAnimation* skeleton = _skeleton.Get()) {
        engine::Transform* skeletonTransform = &skeleton->GetTransform();
        // The earlier shake is stopped and the rotation reset first, so quick hits do not add up
        // to a lasting tilt. The rest rotation is 180 degrees about Y, and completion sets it
        // again.
        _shakeTweener.Kill();
        skeletonTransform->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
        engine::ShakeOptions shake;
        shake.strength = engine::Vector3{15, 15, 15};
        shake.vibrato = 25;
        shake.randomness = 90;
        shake.fadeOut = true;
        _shakeTweener = engine::Tweens::ShakeRotation(*skeletonTransform, SHAKE_SECONDS, shake)
                            .OnComplete([skeletonTransform] {
                                skeletonTransform->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
                            });
    }
}

// The last step of a kill, replaced by subclasses that leave the field in another way. The
// explosion is forced before SpawnDead, while the enemy has not yet been handed over as dead.
void NormalEnemy::OnKilled(const DamageResult& /*damageResult*/) {
    if (_buffs && _buffs->ContainsBuffOfType(EnumBuffType::ExplosionWhenDeath))
        _buffs->ForceActiveBuff(EnumBuffType::ExplosionWhenDeath);
    SpawnEnemyModule::SpawnDead(this, true);
}

void NormalEnemy::ShowDeath() {
    const EnemyTemplate* row = GetEnemyTemplate();
    // An inactive enemy, such as one hidden behind a chicken, dies without effect or sound.
    if (!row || !GetSceneObject()->ActiveInHierarchy())
        return;
    if (row->DeathEffect != 0)
        SetEffect(EffectInfo(row->DeathEffect, 0));
    EnemyHooks::Sound(row->DeathSound);
}

void NormalEnemy::StartFlash() {
    _damageTweener.Kill();
    engine::Skeleton* skeleton = _skeleton && _skeleton->Valid() ? _skeleton->GetSkeleton() : nullptr;
    // A skeleton dressed for it flashes white, the look of a hit; one without tints red.
    if (skeleton && skeleton->SetSkin(FLASH_SKIN)) {
        // The tween changes nothing and only serves as a timer; the skin is put back when it
        // completes.
        _damageTweener = engine::Tweens::Float(0, 1, WHITE_FLASH_SECONDS, [](float) {
                         }).OnComplete([this] {
                               RestoreSkin();
                           }).SetTarget(this);
        return;
    }
    // Green and blue go down and up again in two loops: at 0.5 the tint is (1, 0.5, 0.5), and the
    // way back ends on white, so no completion step is needed.
    _damageTweener = engine::Tweens::Float(0, 1, FLASH_SECONDS,
                                           [this](float value) {
                                               const float v = std::clamp(value, 0.0f, 1.0f);
                                               Tint({1, 1 - v, 1 - v, 1});
                                           })
                         .SetLoops(2, engine::EnumLoopType::Yoyo)
                         .SetEase(engine::EnumEase::Linear)
                         .SetTarget(this);
}

void NormalEnemy::StopFlash() {
    if (!_damageTweener)
        return;
    _damageTweener.Kill();
    // Uses the current alpha rather than 1, so that stopping a flash does not make a faded enemy
    // opaque.
    Tint({1, 1, 1, _currentAlpha});
    RestoreSkin();
}

// Keeps an enemy past half health in its damaged skin. If it is not damaged, or the skeleton does
// not accept that skin, the second SetSkin call applies.
void NormalEnemy::RestoreSkin() {
    engine::Skeleton* skeleton = _skeleton && _skeleton->Valid() ? _skeleton->GetSkeleton() : nullptr;
    if (skeleton && (!_isChanged || !skeleton->SetSkin(DAMAGED_SKIN)))
        skeleton->SetSkin("");
}

// Replaces the whole colour, alpha included, so callers have to pass the opacity they want to
// keep.
void NormalEnemy::Tint(engine::Color color) {
    engine::SkeletonAnimation* skeleton = _skeleton.Get();
    if (!skeleton)
        return;
    if (auto* renderer = skeleton->GetSceneObject()->GetComponent<engine::SkeletonRenderer>())
        renderer->SetColor(color);
}

// Fades from the present alpha, so a new call during a fade goes on from where that one stood.
// Completion sets the exact end value, which TakeHit compares with 1.
void NormalEnemy::SetAlpha(float alpha) {
    _alphaTweener.Kill();
    _alphaTweener = engine::Tweens::To([this] { return _currentAlpha; },
                                       [this](float value) {
                                           _currentAlpha = value;
                                           Tint({1, 1, 1, value});
                                       },
                                       alpha, ALPHA_SECONDS)
                        .SetEase(engine::EnumEase::Linear)
                        .OnComplete([this, alpha] {
                            _currentAlpha = alpha;
                            Tint({1, 1, 1, alpha});
                        })
                        .SetTarget(this);
}

void NormalEnemy::SetEffect(const EffectInfo& effectInfo) {
    BaseEnemy::SetEffect(effectInfo);
    EffectModule* effects = EffectModule::Instance();
    if (!effects || !effectInfo.Template())
        return;
    const EffectHandle effect = effects->TakeEffect(effectInfo);
    // An empty handle means there is nothing to show. The effect is placed before ShowEffect, so
    // it does not first appear somewhere else.
    if (!effect)
        return;
    if (_animationController)
        _animationController->SetEffectPosition(effectInfo.EffectPos(), effect.Object.Get(),
                                                effectInfo.OffsetPos, 0, effectInfo.FollowAttachName());
    effects->ShowEffect(effect);
}

// Zero stands for no buff, which lets TakeHit and ReceiveDamageInfo pass their fields on without a
// test.
void NormalEnemy::AddOnBuff(int buffID) {
    BaseEnemy::AddOnBuff(buffID);
    if (buffID != 0 && _buffs)
        _buffs->AddBuff(buffID);
}

// The caster's side of a hit: this enemy receives the CasterBuff here, while the TargetBuff goes
// to whoever is hit, through TakeHit.
void NormalEnemy::ReceiveDamageInfo(DamageResult damageResult) {
    AddOnBuff(damageResult.CasterBuff);
}

void NormalEnemy::PlayAnimationBySkill(int animationId) {
    PlayRowAnimation(animationId);
}

void NormalEnemy::SkillAnimationComplete() {
    PlayRowAnimation(GetEnemyTemplate() ? GetEnemyTemplate()->AnimationIdle : 0);
}

// Zero leaves the current animation running, which is what the callers' fallback for a missing row
// relies on.
void NormalEnemy::PlayRowAnimation(int animationID) {
    if (_animationController && animationID != 0)
        _animationController->PlayAnimation(animationID);
}

// A confused enemy strikes with its maximum health instead of the row's ATK: with 80 health and
// ATK 1 the value is 80.
int NormalEnemy::GetAttackValue() const {
    if (IsConfused())
        return Info() ? Info()->MaxHealthPoint() : 0;
    return GetEnemyTemplate() ? GetEnemyTemplate()->ATK : 0;
}

// An enemy spawned without a point, or from one whose GUID is blank, gets the word "empty", so the
// result is never a blank string.
std::string NormalEnemy::AttackerID() const {
    const BaseSpawnPoint* point = SpawnPoint();
    return point && !point->GUID().empty() ? point->GUID() : std::string("empty");
}

// Only a missing point gives "empty" here; a wave name is passed on as it is, even if blank.
std::string NormalEnemy::AttackerWave() const {
    const BaseSpawnPoint* point = SpawnPoint();
    return point ? point->WaveName() : std::string("empty");
}
