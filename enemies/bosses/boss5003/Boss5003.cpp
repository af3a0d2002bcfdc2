/*
 * Keeps the boss circling the player and sends it through charges and dashes by phase. AI runs one
 * step of the current phase per call: Normal and CloseCombat orbit, and once the status is Crazy,
 * CrazyStep alternates a charge with the chain MoveOut, WaitToDash, Dash. Phases also change
 * outside AI, when GetDamage breaks a dash, ReceiveDamageInfo ends one or SkillAnimationComplete
 * closes a charge. The orbit shares _roundRadius with a tween that writes it from a callback, so
 * Initialize and Deinitialize both kill that tween.
 */
#include "enemies/bosses/boss5003/Boss5003.h"

#include <algorithm>
#include <cmath>

#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/EnemyInfo.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/SkillBase.h"
#include "battle/world/SpawnEnemyModule.h"
#include "enemies/base/EnemyMath.h"
#include "enemies/base/PointListField.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/core/GameCommon.h"

namespace {
// A radius at or below this counts as zero, which keeps the orbit from dividing by it.
constexpr float TINY = 0.00001f;
constexpr const char* DAMAGED_SKIN = "Damaged";
constexpr const char* CRAZY_SKIN = "Crazy";
} // namespace

Boss5003::Boss5003() : _moveWise(true) {}

void Boss5003::ReadFields(const engine::FieldReader& fields) {
    fields.Read("ReverseTime", ReverseTime);
    fields.Read("CloseRingRadius", CloseRingRadius);
    fields.Read("MiddleRingRadius", MiddleRingRadius);
    fields.Read("FarRingRadius", FarRingRadius);
    fields.Read("DashSpeed", DashSpeed);
    fields.Read("CombatMovementConst", CombatMovementConst);
    ReadPointList(fields, "DashPosition", DashPosition);
}

void Boss5003::Initialize() {
    BossBase::Initialize();
    SpawnEnemyModule::SetCurrentBoss(this);
    // A tween still running would write its own value over the radius set below.
    KillRadiusTween();
    _moveDirection = 1;
    // Undefined makes CrazyStep begin with a charge.
    _lastCrazySkill = Boss5003Phase::Undefined;
    _currentPhase = Boss5003Phase::Normal;
    _currentStatus = Boss5003Status::Healthy;
    _roundRadius = MiddleRingRadius;
    _elapsedTime = 0;
    _reverseCountDown = 0;
    _isFlippedAxisX = false;
    _isFlippedAxisY = false;
    // The entrance cut-scene is the pattern's last step, after the start values above.
    InitializeBossPattern(SKILL_FIELDS, false, true);
    _skeletonTransform = _skeletonAnimation ? &_skeletonAnimation->GetTransform() : nullptr;
}

void Boss5003::Deinitialize() {
    BossBase::Deinitialize();
    KillRadiusTween();
}

void Boss5003::SetMoveSpeed(float speed) {
    if (EnemyInfo* info = GetEnemyInfo())
        info->SetMoveSpeed(speed);
}

engine::Vector3 Boss5003::PlayerEntityPosition() const {
    BaseRole* player = PlayerModule::GetPlayerEntity();
    // Without a player entity the module's centre position stands in, so the callers have a point
    // to aim at.
    return player ? player->GetTransform().Position() : PlayerModule::PlayerCenterPosition();
}

bool Boss5003::UseSkillWhenAvailable(int index) {
    SkillBase* skill = SkillAt(static_cast<size_t>(index));
    if (!skill || !skill->IsSkillAvailable())
        return false;
    skill->UseSkill();
    return true;
}

bool Boss5003::IsSkillActive(int index) const {
    const SkillBase* skill = SkillAt(static_cast<size_t>(index));
    return skill && skill->IsSkillActive();
}

void Boss5003::Terminate(int index) {
    if (SkillBase* skill = SkillAt(static_cast<size_t>(index)))
        skill->TerminateSkill();
}

// Adds up frame time and turns the orbit round once ReverseTime is reached. Time beyond the limit
// is dropped: with a ReverseTime of 3, a sum of 3.02 restarts from 0. The sign of the angle step
// and the mirroring flag change together, so the body keeps matching its direction of travel.
void Boss5003::CountingReverse(float deltaTime) {
    _reverseCountDown += deltaTime;
    if (_reverseCountDown < ReverseTime)
        return;
    _reverseCountDown = 0;
    _moveDirection = -_moveDirection;
    _moveWise = !_moveWise;
}

void Boss5003::AI() {
    const float dt = engine::Time::DeltaTime();
    switch (_currentPhase) {
    case Boss5003Phase::Normal:
        // Counted before the move, so the frame that reverses already travels the new way.
        CountingReverse(dt);
        MoveAroundPlayer();
        switch (_currentStatus) {
        case Boss5003Status::Crazy:
            CrazyStep();
            break;
        case Boss5003Status::HeavilyDamaged:
            UseSkillWhenAvailable(SKILL_HEAVILY_DAMAGED);
            break;
        case Boss5003Status::Damaged:
            UseSkillWhenAvailable(SKILL_DAMAGED);
            break;
        // A healthy boss uses no skill here and only circles.
        default:
            break;
        }
        break;
    case Boss5003Phase::CloseCombat:
        CountingReverse(dt);
        MoveAroundPlayer();
        // The charge ends with its animation; a charge whose row never reports that (or a row
        // without the charge) must not hold the boss in close combat for ever.
        if (!IsSkillActive(SKILL_CHARGE))
            _currentPhase = Boss5003Phase::Normal;
        break;
    case Boss5003Phase::MoveOut:
        StraightMovingInAirTurning(_preparePos, TURN_DIVISOR, _isFlippedAxisX);
        // _preparePos was fixed when the move began, so the boss arrives even if the player keeps
        // moving.
        if (engine::Vector3::Distance(GetTransform().Position(), _preparePos) < MOVE_OUT_ARRIVAL)
            ArriveAtDashStart();
        break;
    case Boss5003Phase::WaitToDash:
        // Nothing moves the boss in this phase; it holds the place and heading ArriveAtDashStart
        // gave it.
        _elapsedTime += dt;
        if (_elapsedTime >= WAIT_TO_DASH_SECONDS)
            _currentPhase = Boss5003Phase::Dash;
        break;
    case Boss5003Phase::Dash: {
        // The target is read afresh each frame, so the dash follows the player. It lasts until the
        // player is dead or absent, a hit lands on the boss, or ReceiveDamageInfo is called.
        StraightMovingInAirTurning(PlayerEntityPosition(), TURN_DIVISOR, _isFlippedAxisX);
        UseSkillWhenAvailable(SKILL_DASH);
        const BaseRole* player = PlayerModule::GetPlayerEntity();
        if (!player || player->IsDead())
            _currentPhase = Boss5003Phase::Normal;
        break;
    }
    case Boss5003Phase::DashFailed:
        // There is no CountingReverse here, so the dazed boss keeps circling one way. GetDamage
        // zeroed the timer on entering this phase.
        MoveAroundPlayer();
        _elapsedTime += dt;
        if (_elapsedTime >= DASH_FAILED_SECONDS)
            _currentPhase = Boss5003Phase::Normal;
        break;
    default:
        break;
    }
}

// Charges and dashes take turns, a charge first; each waits until the last action is over.
void Boss5003::CrazyStep() {
    if (IsSkillActive(SKILL_HEAVILY_DAMAGED) || IsSkillActive(SKILL_CHARGE) || IsSkillActive(SKILL_DASH))
        return;
    // The last action is remembered, not the next one: Undefined leads to a charge, the charge to
    // a dash, and the dash to a charge again.
    if (_lastCrazySkill == Boss5003Phase::CloseCombat) {
        _lastCrazySkill = Boss5003Phase::Dash;
        // Worked out once from where the player is now and kept for the whole flight out.
        _preparePos = MoveOutPoint();
        _currentPhase = Boss5003Phase::MoveOut;
        return;
    }
    // The charge goes whether or not it has cooled down.
    if (SkillBase* charge = SkillAt(SKILL_CHARGE))
        charge->UseSkill();
    _lastCrazySkill = Boss5003Phase::CloseCombat;
    // Set even when the row has no charge skill; AI then finds none active and returns to Normal
    // on its next call.
    _currentPhase = Boss5003Phase::CloseCombat;
}

void Boss5003::ArriveAtDashStart() {
    engine::Transform& transform = GetTransform();
    // Undoes the orbit's vertical mirroring before the new heading is set.
    transform.SetLocalScale({1, 1, 1});
    _currentPhase = Boss5003Phase::WaitToDash;
    SetMoveSpeed(DashSpeed);
    _elapsedTime = 0;
    // Without dash points it dashes from where it stands.
    if (!DashPosition.empty()) {
        const int pick = engine::Random::Global().Range(0, static_cast<int>(DashPosition.size()));
        // The boss is placed at the chosen point at once, without flying there.
        transform.SetPosition(DashPosition[static_cast<size_t>(pick)]);
    }
    // Turned after being placed, because the heading depends on the position.
    LookAtTarget(PlayerEntityPosition(), _isFlippedAxisX);
    // The first three points also say which way up it flies in from them.
    const engine::Vector3 at = transform.Position();
    const auto isAt = [&](size_t index) {
        if (index >= DashPosition.size())
            return false;
        const engine::Vector3 d = at - DashPosition[index];
        // Compares squared lengths to save a square root; an index past the end of the list never
        // matches.
        return d.x * d.x + d.y * d.y + d.z * d.z < AT_ENTRY_SQUARED;
    };
    if (isAt(0))
        transform.SetLocalScale({1, -1, 1});
    else if (isAt(1) || isAt(2))
        transform.SetLocalScale({-1, -1, 1});
    else
        transform.SetLocalScale({-1, 1, 1});
}

// The boss's own orbit step, used in place of the shared helper because its radius changes by
// phase. It measures the angle from the player to the boss, adds this frame's step and places the
// boss at that angle on the new radius.
void Boss5003::MoveAroundPlayer() {
    _isFlippedAxisX = true;
    _isFlippedAxisY = false;
    if (_skeletonTransform)
        _skeletonTransform->SetLocalScale({-0.5f, 0.5f, 1});
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale({1, _moveWise ? -1.0f : 1.0f, 1});
    const float r = _roundRadius;
    const float next = RoundRadiusCalculate(r);
    // Stored before the early return below, so the radius can still grow away from zero.
    _roundRadius = next;
    // At the player's centre there is no direction to circle in.
    if (r <= TINY)
        return;
    const engine::Vector3 c = PlayerModule::PlayerCenterPosition();
    const engine::Vector3 p = transform.Position();
    const float theta = std::atan2(p.y - c.y, p.x - c.x);
    // The speed passed in is divided by the radius, so a tighter ring turns faster: a radius of 2
    // passes twice the value that a radius of 4 does.
    const float delta = _moveDirection * GameCommon::MoveSpeedPerFrame(ORBIT_K / r) / 180.0f;
    transform.SetPosition({c.x + next * std::cos(theta + delta), c.y + next * std::sin(theta + delta), 0});
    // The heading uses p, the position before this frame's move.
    transform.SetRotation(engine::Quaternion::Euler(
        0, 0, EnemyMath::Degrees(std::atan2(c.y - p.y, c.x - p.x)) + 180.0f + FACE_OFFSET));
}

// Gives the radius for this frame. Normal and DashFailed return it unchanged and leave the change
// to the tween, while CloseCombat works out the new value directly.
float Boss5003::RoundRadiusCalculate(float radius) {
    switch (_currentPhase) {
    case Boss5003Phase::DashFailed:
        // Restarted every frame: it eases back toward the middle ring, never quite arriving.
        KillRadiusTween();
        // Each restart sets out from the current radius with the full tween time ahead of it, so
        // only the first small part of the tween is ever used.
        StartRadiusTween(MiddleRingRadius);
        return radius;
    case Boss5003Phase::CloseCombat: {
        const BattleObjectInfo* info = PropertyInfo();
        // A CombatMovementConst of 0 is replaced by 1 to avoid dividing by zero.
        const float drift = GameCommon::MoveSpeedPerFrame(info ? info->RealMoveSpeed() : 0) /
                            (CombatMovementConst != 0 ? CombatMovementConst : 1.0f);
        // Keeps the inward drift between the two rings: with rings at 4 and 10, a radius of 4.1
        // and a drift of 0.3 give 3.8, which is raised to 4.
        return std::max(CloseRingRadius, std::min(FarRingRadius, radius - drift));
    }
    case Boss5003Phase::Normal:
        // A running tween is left alone; restarting it here would keep the boss from reaching the
        // ring.
        if (!_radiusTweener.IsActive())
            StartRadiusTween(MiddleRingRadius);
        return radius;
    default:
        return radius;
    }
}

void Boss5003::StartRadiusTween(float to) {
    // The callbacks capture this, so the tween must not outlive the boss.
    _radiusTweener = engine::Tweens::Float(_roundRadius, to, RADIUS_TWEEN_SECONDS, [this](float value) {
                         _roundRadius = value;
                     }).OnComplete([this] {
                           _radiusTweener = engine::Tween();
                       }).SetTarget(this);
}

void Boss5003::KillRadiusTween() {
    _radiusTweener.Kill();
    _radiusTweener = engine::Tween();
}

void Boss5003::GetDamage(DamageResult damageResult) {
    BaseEnemy::GetDamage(damageResult);
    if (IsDead())
        return;
    AddOnBuff(damageResult.TargetBuff);
    // Damage pushes the boss outward; the next orbit step limits the result to FarRingRadius. The
    // same constant divides the inward drift, so a larger value means both a stronger push and a
    // slower approach.
    if (_currentPhase == Boss5003Phase::CloseCombat && damageResult.Damage > 0)
        _roundRadius += CombatMovementConst;
    // Unlike the push above, this needs no damage: a hit of 0 also breaks the dash.
    if (_currentPhase == Boss5003Phase::Dash) {
        // Shot out of its dash: it circles dazed for a while, still at its dash speed.
        Terminate(SKILL_DASH);
        _elapsedTime = 0;
        _currentPhase = Boss5003Phase::DashFailed;
    }
    BattleObjectInfo* info = PropertyInfo();
    info->SetHealthPoint(info->HealthPoint() - damageResult.Damage);
    StepStatus(HealthRatio());
    ReportHealth();
    if (const EnemyTemplate* row = GetEnemyTemplate())
        PlayAnimation(info->HealthPoint() > 0 ? row->AnimationHurt : row->AnimationDie);
    if (IsDead()) {
        // The orbit and the dash leave the root mirrored, so it is set upright before the death
        // begins.
        GetTransform().SetLocalScale({1, 1, 1});
        StartDeath();
    }
}

// One step at most per hit, however far the health fell.
void Boss5003::StepStatus(float ratio) {
    // From Healthy it takes at least three hits to reach Crazy, and no case leads back, so
    // regained health does not undo a status.
    switch (_currentStatus) {
    case Boss5003Status::HeavilyDamaged:
        if (ratio <= CRAZY_RATIO) {
            _currentStatus = Boss5003Status::Crazy;
            ShowSkin(CRAZY_SKIN);
        }
        break;
    case Boss5003Status::Damaged:
        if (ratio <= HEAVILY_DAMAGED_RATIO) {
            _currentStatus = Boss5003Status::HeavilyDamaged;
            ShowSkin(DAMAGED_SKIN);
        }
        break;
    case Boss5003Status::Healthy:
        if (ratio <= DAMAGED_RATIO)
            _currentStatus = Boss5003Status::Damaged;
        break;
    default:
        break;
    }
}

void Boss5003::ShowSkin(const char* skin) {
    const EnemyTemplate* row = GetEnemyTemplate();
    engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    // Rows without DamageSkin keep their look; the status still changes.
    if (row && row->DamageSkin && skeleton && skeleton->Valid())
        skeleton->GetSkeleton()->SetSkin(skin);
}

void Boss5003::ReceiveDamageInfo(DamageResult damageResult) {
    if (_currentPhase == Boss5003Phase::Dash) {
        // ArriveAtDashStart raised the speed for the dash, so the row's own value is put back.
        if (const EnemyTemplate* row = GetEnemyTemplate())
            SetMoveSpeed(row->SPD);
        _currentPhase = Boss5003Phase::Normal;
        // The orbit resumes from the close ring, and the Normal phase then eases it out to the
        // middle one.
        _roundRadius = CloseRingRadius;
    }
    AddOnBuff(damageResult.CasterBuff);
}

void Boss5003::SkillAnimationComplete() {
    if (const EnemyTemplate* row = GetEnemyTemplate())
        PlayAnimation(row->AnimationIdle);
    // This is the usual end of a charge; AI's check on the skill covers a charge that never
    // reports its end.
    if (_currentPhase == Boss5003Phase::CloseCombat)
        _currentPhase = Boss5003Phase::Normal;
}
