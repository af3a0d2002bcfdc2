/*
 * Runs a circling boss as a state machine. AI moves it and advances the timed and arrival-based
 * phases, while GetDamage, ReceiveDamageInfo and SkillAnimationComplete make the switches that
 * depend on hits and skills. Close combat gives way once to a loop: Summon, MoveToPrepare,
 * Prepare, MoveOut, Dash, then DashSuccess or DashFailed, and Summon again. The orbiting phases
 * share _roundRadius, which a tween may also write between steps.
 */
#include "enemies/bosses/mtb3/MTB3.h"

#include <algorithm>
#include <cmath>

#include "battle/buffs/EnumBuffType.h"
#include "battle/roles/BattleObjectInfo.h"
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
#include "framework/core/LogModule.h"

namespace {
constexpr float TINY = 0.00001f;
constexpr const char* DAMAGED_SKIN = "Damaged";

// A vector too short to have a usable direction gives zero, which avoids dividing by a length near
// zero.
engine::Vector3 Unit(engine::Vector3 v) {
    return v.Length() > TINY ? v.Normalized() : engine::Vector3{0, 0, 0};
}
} // namespace

void MTB3::ReadFields(const engine::FieldReader& fields) {
    fields.Read("CloseRingRadius", CloseRingRadius);
    fields.Read("MiddleRingRadius", MiddleRingRadius);
    fields.Read("FarRingRadius", FarRingRadius);
    fields.Read("PrepareTime", PrepareTime);
    fields.Read("SummonSpeed", SummonSpeed);
    fields.Read("DashSpeed", DashSpeed);
    fields.Read("DashSuccessTime", DashSuccessTime);
    fields.Read("DashFailedTime", DashFailedTime);
    fields.Read("CombatMovementConst", CombatMovementConst);
    ReadPointList(fields, "DashPosition", DashPosition);
}

void MTB3::Initialize() {
    BossBase::Initialize();
    SpawnEnemyModule::SetCurrentBoss(this);
    _currentPhase = MTB3Phase::CloseCombat;
    _elapsedTime = 0;
    _isFlippedAxisX = false;
    _isFlippedAxisY = false;
    KillRadiusTween();
    // The entrance cut-scene is the pattern's last step, after the radius below is known.
    InitializeBossPattern(SKILL_FIELDS, true, true);
    _skeletonTransform = _skeletonAnimation ? &_skeletonAnimation->GetTransform() : nullptr;
    // The orbit starts from the real distance to the player. The first close-combat step then
    // limits it to the rings: a start 8 away is pulled in to 5 with the default FarRingRadius, or
    // to the middle ring if the attack is cooling.
    _roundRadius = engine::Vector3::Distance(GetTransform().Position(), PlayerModule::PlayerCenterPosition());
}

void MTB3::Deinitialize() {
    BossBase::Deinitialize();
    KillRadiusTween();
}

void MTB3::SetMoveSpeed(float speed) {
    if (EnemyInfo* info = GetEnemyInfo())
        info->SetMoveSpeed(speed);
}

engine::Vector3 MTB3::PlayerEntityPosition() const {
    BaseRole* player = PlayerModule::GetPlayerEntity();
    return player ? player->GetTransform().Position() : PlayerModule::PlayerCenterPosition();
}

// AI calls this on each step of a phase; a missing or unready skill simply leaves things as they
// are until a later step.
bool MTB3::UseSkillWhenAvailable(int index) {
    SkillBase* skill = SkillAt(static_cast<size_t>(index));
    if (!skill || !skill->IsSkillAvailable())
        return false;
    skill->UseSkill();
    return true;
}

void MTB3::Terminate(int index) {
    if (SkillBase* skill = SkillAt(static_cast<size_t>(index)))
        skill->TerminateSkill();
}

void MTB3::AI() {
    const float dt = engine::Time::DeltaTime();
    switch (_currentPhase) {
    case MTB3Phase::CloseCombat:
        MoveAroundPlayer();
        UseSkillWhenAvailable(SKILL_CLOSE_COMBAT);
        break;
    case MTB3Phase::Summon:
        MoveAroundPlayer();
        if (SkillBase* summon = SkillAt(SKILL_SUMMON); summon && summon->IsSkillAvailable()) {
            // The speed changes only when the summon really starts, so the orbit before it keeps
            // the earlier speed. SkillAnimationComplete puts the row's speed back.
            SetMoveSpeed(SummonSpeed);
            summon->UseSkill();
        }
        break;
    case MTB3Phase::MoveToPrepare:
        StraightMovingInAirTurning(_preparePos, TURN_DIVISOR, _isFlippedAxisX);
        // Arrival is a distance band because a per-frame step rarely lands exactly on the point.
        if (engine::Vector3::Distance(GetTransform().Position(), _preparePos) < PREPARE_ARRIVAL) {
            _currentPhase = MTB3Phase::Prepare;
            _elapsedTime = 0;
        }
        break;
    case MTB3Phase::Prepare:
        LookAtTarget(PlayerEntityPosition(), _isFlippedAxisX);
        _elapsedTime += dt;
        if (_elapsedTime >= PrepareTime) {
            _currentPhase = MTB3Phase::MoveOut;
            // The same field now holds the exit point instead of the aiming point, and the boss
            // turns to it before MoveOut starts flying.
            _preparePos = MoveOutPoint();
            LookAtTarget(_preparePos, _isFlippedAxisX);
        }
        break;
    case MTB3Phase::MoveOut:
        StraightMovingInAirTurning(_preparePos, TURN_DIVISOR, _isFlippedAxisX);
        if (engine::Vector3::Distance(GetTransform().Position(), _preparePos) < MOVE_OUT_ARRIVAL) {
            _currentPhase = MTB3Phase::Dash;
            SetMoveSpeed(DashSpeed);
            // Dash does not advance this timer, so the zero set here is what DashSuccess or
            // DashFailed later counts from.
            _elapsedTime = 0;
            // Without dash points it dashes from where it stands.
            if (!DashPosition.empty()) {
                const int pick = engine::Random::Global().Range(0, static_cast<int>(DashPosition.size()));
                GetTransform().SetPosition(DashPosition[static_cast<size_t>(pick)]);
            }
            LookAtTarget(PlayerEntityPosition(), _isFlippedAxisX);
        }
        break;
    case MTB3Phase::Dash:
        // The target is read afresh on each step, so the dash follows a moving player.
        // ReceiveDamageInfo ends the phase when the hit is reported.
        StraightMovingInAirTurning(PlayerEntityPosition(), TURN_DIVISOR, _isFlippedAxisX);
        UseSkillWhenAvailable(SKILL_DASH);
        break;
    case MTB3Phase::DashSuccess:
        // Pinned on each step, so the orbit stays on the close ring whatever a radius tween wrote
        // in between.
        _roundRadius = CloseRingRadius;
        MoveAroundPlayer();
        _elapsedTime += dt;
        if (_elapsedTime >= DashSuccessTime)
            _currentPhase = MTB3Phase::Summon;
        break;
    case MTB3Phase::DashFailed:
        // There is no movement call in this phase: after a blocked dash the boss stays where it is
        // until the time is up.
        _elapsedTime += dt;
        if (_elapsedTime >= DashFailedTime)
            _currentPhase = MTB3Phase::Summon;
        break;
    default:
        break;
    }
}

void MTB3::MoveAroundPlayer() {
    _isFlippedAxisX = true;
    _isFlippedAxisY = false;
    if (_skeletonTransform)
        _skeletonTransform->SetLocalScale({-0.5f, 0.5f, 1});
    const BattleObjectInfo* info = PropertyInfo();
    // Dividing k by the radius below makes the turn smaller farther out. At speed 2, k is 360,
    // which gives 180 at radius 2 and 90 at radius 4.
    const float k = (info ? info->RealMoveSpeed() : 0) * 180.0f;
    const float r = _roundRadius;
    const float next = RoundRadiusCalculate(r);
    // Stored before the early return so that a boss at the centre can get away from it. In close
    // combat a radius of 0 becomes at least CloseRingRadius, and the next call has a circle to
    // follow.
    _roundRadius = next;
    // At the player's centre there is no direction to circle in.
    if (r <= TINY)
        return;
    engine::Transform& transform = GetTransform();
    const engine::Vector3 c = PlayerModule::PlayerCenterPosition();
    const engine::Vector3 p = transform.Position();
    // The angle is measured from the current position, not remembered, so circling picks up from
    // wherever the last phase left the boss. The old radius sets the size of the turn and the new
    // one the distance, so one step both circles and closes in or backs off.
    const float theta = std::atan2(p.y - c.y, p.x - c.x);
    const float delta = GameCommon::MoveSpeedPerFrame(k / r) / 180.0f;
    transform.SetPosition({c.x + next * std::cos(theta + delta), c.y + next * std::sin(theta + delta), 0});
    // The heading uses the position before this step. A boss directly to the player's right gets
    // 180 from the arctangent, and adding 180 and FACE_OFFSET makes 270.
    transform.SetRotation(engine::Quaternion::Euler(
        0, 0, EnemyMath::Degrees(std::atan2(c.y - p.y, c.x - p.x)) + 180.0f + FACE_OFFSET));
}

float MTB3::RoundRadiusCalculate(float radius) {
    switch (_currentPhase) {
    case MTB3Phase::CloseCombat: {
        const SkillBase* attack = SkillAt(SKILL_CLOSE_COMBAT);
        // While the attack cools down the sum below comes to MiddleRingRadius, so the boss takes
        // that ring at once instead of drifting to it.
        if (attack && attack->IsSkillCooling())
            return radius + (MiddleRingRadius - radius);
        const BattleObjectInfo* info = PropertyInfo();
        // The inward drift is a fraction of the frame's movement: 0.04 with the default constant
        // of 4 closes 0.01. A constant of zero divides by 1 instead.
        const float drift = GameCommon::MoveSpeedPerFrame(info ? info->RealMoveSpeed() : 0) /
                            (CombatMovementConst != 0 ? CombatMovementConst : 1.0f);
        return std::max(CloseRingRadius, std::min(FarRingRadius, radius - drift));
    }
    case MTB3Phase::Summon:
        // The tween writes _roundRadius itself, so the field is returned and the caller stores the
        // same value back without disturbing it.
        TweenRadiusTo(MiddleRingRadius);
        return _roundRadius;
    case MTB3Phase::DashSuccess:
        TweenRadiusTo(CloseRingRadius);
        return _roundRadius;
    default:
        return radius;
    }
}

void MTB3::TweenRadiusTo(float to) {
    // Orbit steps ask for this repeatedly; restarting each time would reset the two seconds and
    // the radius would never arrive. A different target is also ignored until the running tween
    // ends.
    if (_radiusTweener.IsActive())
        return;
    _radiusTweener = engine::Tweens::Float(_roundRadius, to, RADIUS_TWEEN_SECONDS, [this](float value) {
                         _roundRadius = value;
                     }).OnComplete([this] {
                           _radiusTweener = engine::Tween();
                       }).SetTarget(this);
}

void MTB3::KillRadiusTween() {
    // The tween's callback holds this object and writes its radius, so it must be stopped before
    // reuse and on teardown. The fresh handle lets TweenRadiusTo start another.
    _radiusTweener.Kill();
    _radiusTweener = engine::Tween();
}

void MTB3::GetDamage(DamageResult damageResult) {
    BaseEnemy::GetDamage(damageResult);
    if (IsDead())
        return;
    AddOnBuff(damageResult.TargetBuff);
    // Mid-dash it cannot be hurt.
    if (_currentPhase == MTB3Phase::Dash)
        return;
    BattleObjectInfo* info = PropertyInfo();
    info->SetHealthPoint(info->HealthPoint() - damageResult.Damage);
    if (_currentPhase == MTB3Phase::CloseCombat) {
        // The push shrinks toward the far ring. With the defaults, radius 2 gains 0.6 * 3 = 1.8
        // and becomes 3.8, radius 4 gains 0.6, and radius 5 gains nothing. The check on
        // FarRingRadius guards the division.
        if (damageResult.Damage > 0 && FarRingRadius > 0)
            _roundRadius =
                std::min(FarRingRadius, _roundRadius + (1 - _roundRadius / FarRingRadius) * KNOCK_BACK);
        // Tested after the health has dropped, so the hit that reaches half makes the switch. Only
        // Initialize sets CloseCombat, so this happens once per life.
        if (HealthRatio() <= SUMMON_RATIO) {
            Terminate(SKILL_CLOSE_COMBAT);
            _currentPhase = MTB3Phase::Summon;
            LogModule::Debug("切换到Summon状态了");
            // The second stage shows on the hull.
            const EnemyTemplate* row = GetEnemyTemplate();
            engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
            if (row && row->DamageSkin && skeleton && skeleton->Valid())
                skeleton->GetSkeleton()->SetSkin(DAMAGED_SKIN);
        }
    }
    ReportHealth();
    if (const EnemyTemplate* row = GetEnemyTemplate())
        PlayAnimation(info->HealthPoint() > 0 ? row->AnimationHurt : row->AnimationDie);
    if (IsDead())
        StartDeath();
}

void MTB3::ReceiveDamageInfo(DamageResult damageResult) {
    switch (_currentPhase) {
    case MTB3Phase::Dash: {
        Terminate(SKILL_DASH);
        if (const EnemyTemplate* row = GetEnemyTemplate())
            SetMoveSpeed(row->SPD);
        // The shield is still up here: the target takes the hit after the caster hears of it.
        const BaseRole* target = damageResult.HitTarget;
        // A report without a target counts as unshielded and so as a success.
        if (target && target->ContainsBuffOfType(EnumBuffType::FragileProtection)) {
            _currentPhase = MTB3Phase::DashFailed;
            if (const EnemyTemplate* row = GetEnemyTemplate())
                PlayAnimation(row->AnimationExtra);
        } else {
            _currentPhase = MTB3Phase::DashSuccess;
        }
        // Set for both outcomes: after a failed dash, Summon tweens outward from here, 2 to 3.5 by
        // default, and not from the radius held before the dash.
        _roundRadius = CloseRingRadius;
        break;
    }
    case MTB3Phase::Summon:
        AddOnBuff(damageResult.CasterBuff);
        break;
    case MTB3Phase::CloseCombat:
        // It backs off after a hit.
        _roundRadius = engine::Random::Global().Range(CloseRingRadius, FarRingRadius);
        Terminate(SKILL_CLOSE_COMBAT);
        break;
    default:
        break;
    }
}

void MTB3::SkillAnimationComplete() {
    const EnemyTemplate* row = GetEnemyTemplate();
    if (row)
        PlayAnimation(row->AnimationIdle);
    // Only an animation that ends during Summon moves the pattern on; in other phases the boss
    // just returns to idle.
    if (_currentPhase != MTB3Phase::Summon)
        return;
    _currentPhase = MTB3Phase::MoveToPrepare;
    if (row)
        SetMoveSpeed(row->SPD);
    const engine::Vector3 c = PlayerModule::PlayerCenterPosition();
    // The aiming point lies one unit beyond the far ring on the boss's own side, 6 from the player
    // by default. A boss exactly at the centre gets the centre itself.
    _preparePos = c + Unit(GetTransform().Position() - c) * (FarRingRadius + 1);
}
