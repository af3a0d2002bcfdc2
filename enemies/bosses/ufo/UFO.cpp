/*
 * Runs a boss whose _currentPhase decides its movement, skills, idle and hurt animations. AI moves
 * it between flying and warning and ends the fall, while GetDamage starts the crash and the change
 * to a tank when health drops far enough. Jumps are manually stepped tweens held in _jumping,
 * which AI checks before starting another jump or driving. _elapsedTime serves both the flying
 * warning and the wait before the first ground jump, so it is reset where one use gives way to the
 * other.
 */
#include "enemies/bosses/ufo/UFO.h"

#include <algorithm>
#include <cmath>

#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/SkillBase.h"
#include "battle/world/SpawnEnemyModule.h"
#include "enemies/base/EnemyHooks.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/config/AnimationTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/config/SkillTemplate.h"
#include "framework/core/GameCommon.h"

namespace {
// The hull shows each stage: dented after the crash, tracks and a gun as a tank.
constexpr const char* GROUND_SKIN = "Damaged";
constexpr const char* TANK_SKIN = "Tank";

// A missing row gives -1, so two animations without rows compare as being on the same track.
int TrackOf(int animationId) {
    const AnimationTemplate* row = AnimationConfig::GetDataByKey(animationId);
    return row ? row->Track : -1;
}
} // namespace

void UFO::ReadFields(const engine::FieldReader& fields) {
    fields.Read("_flyingIdle", _flyingIdle);
    fields.Read("_groundIdle", _groundIdle);
    fields.Read("_tankIdle", _tankIdle);
    fields.Read("_flyingHurt", _flyingHurt);
    fields.Read("_groundHurt", _groundHurt);
    fields.Read("_tankHurt", _tankHurt);
    fields.Read("_tankMoveAnimation", _tankMoveAnimation);
    fields.Read("_flyWarningTime", _flyWarningTime);
    fields.Read("_fallingSpeed", _fallingSpeed);
    fields.Read("_jumpHight", _jumpHight);
    fields.Read("_tankDistance", _tankDistance);
    fields.Read("_stage2HpRatio", _stage2HpRatio);
    fields.Read("_stage3HpRatio", _stage3HpRatio);
    fields.Read("_isFlippedAxisX", _isFlippedAxisX);
    fields.Read("_isFlippedAxisY", _isFlippedAxisY);
}

void UFO::Initialize() {
    BossBase::Initialize();
    SpawnEnemyModule::SetCurrentBoss(this);
    // The phase is set before PlayIdle below, which picks its animation by phase.
    _currentPhase = EnumUFOPhase::Flying;
    KillJump();
    CreateBuffContainer();
    InitializeAnimation();
    // This is a plain pointer into the skeleton's object, so it is fetched again on each
    // Initialize, after InitializeAnimation.
    _skeletonTransform = _skeletonAnimation ? &_skeletonAnimation->GetTransform() : nullptr;
    if (_skeletonAnimation && _skeletonAnimation->Valid())
        _skeletonAnimation->GetSkeleton()->SetSkin({});
    PlayIdle();
    BuildSkills(SKILL_FIELDS);
    CollectShootPoints();
    FindAttackCollider();
    BuildBossInfo(true);
    _elapsedTime = 0;
    if (const EnemyTemplate* row = GetEnemyTemplate())
        EnemyHooks::CutScene(row->EntranceCutScene);
}

void UFO::Deinitialize() {
    BossBase::Deinitialize();
    // The jump's completion callback captures this, so the tween must not outlive the boss's use.
    KillJump();
}

int UFO::GetAttackValue() const {
    const EnemyTemplate* row = GetEnemyTemplate();
    return row ? row->ATK : 1;
}

// A missing skill is neither running nor ready, so it blocks no other action and is never chosen.
bool UFO::IsSkillRunning(int index) const {
    const SkillBase* skill = SkillAt(static_cast<size_t>(index));
    return skill && skill->IsSkillActive();
}

bool UFO::IsSkillReady(int index) const {
    const SkillBase* skill = SkillAt(static_cast<size_t>(index));
    return skill && skill->IsSkillAvailable();
}

void UFO::Use(int index) {
    if (SkillBase* skill = SkillAt(static_cast<size_t>(index)))
        skill->UseSkill();
}

void UFO::Terminate(int index) {
    if (SkillBase* skill = SkillAt(static_cast<size_t>(index)))
        skill->TerminateSkill();
}

// Falling has no idle of its own and gives 0, so code that leaves the fall must change the phase
// before calling PlayIdle.
int UFO::StageIdle() const {
    switch (_currentPhase) {
    case EnumUFOPhase::Flying:
    case EnumUFOPhase::FlyWarning:
        return _flyingIdle;
    case EnumUFOPhase::GroundNormal:
    case EnumUFOPhase::GroundStruggle:
        return _groundIdle;
    case EnumUFOPhase::Tank:
        return _tankIdle;
    default:
        return 0;
    }
}

int UFO::StageHurt() const {
    switch (_currentPhase) {
    case EnumUFOPhase::Flying:
    case EnumUFOPhase::FlyWarning:
        return _flyingHurt;
    case EnumUFOPhase::GroundNormal:
    case EnumUFOPhase::GroundStruggle:
        return _groundHurt;
    case EnumUFOPhase::Tank:
        return _tankHurt;
    default:
        return 0;
    }
}

void UFO::PlayIdle() {
    PlayAnimation(StageIdle());
}

void UFO::PlayHurt() {
    PlayAnimation(StageHurt());
}

void UFO::FlipAxisXCheck() {
    // The mirror goes on the skeleton's transform, not the boss's own. SetLocalScale replaces the
    // whole scale, so the Y flip is written again along with X.
    if (TurnToPlayer(FACING_SLACK, _isFlippedAxisX) && _skeletonTransform)
        _skeletonTransform->SetLocalScale({_isFlippedAxisX ? -1.0f : 1.0f, _isFlippedAxisY ? -1.0f : 1.0f, 1});
}

// Changes x only, so a hovering boss keeps its height. It takes a full step even when the target
// is closer than that, so callers check the distance first.
void UFO::StraightMovingOnGround(engine::Vector3 target) {
    const BattleObjectInfo* info = PropertyInfo();
    const float step = GameCommon::MoveSpeedPerFrame(info ? info->RealMoveSpeed() : 0);
    engine::Transform& transform = GetTransform();
    engine::Vector3 p = transform.Position();
    p.x += target.x > p.x ? step : -step;
    transform.SetPosition(p);
}

float UFO::JumpHalfSeconds() const {
    // Every jump is timed by the tank jump's row, the ground jump's too.
    const SkillBase* timing = SkillAt(SKILL3);
    const SkillTemplate* row = timing ? timing->GetSkillConfig() : nullptr;
    // The row holds milliseconds: a Duration of 800 gives 0.8 seconds per half and 1.6 for the
    // whole jump. A missing skill or row, or a negative duration, gives 0.
    return row ? static_cast<float>(std::max(0, row->Duration)) / 1000.0f : 0.0f;
}

// Builds two halves, rise and fall, each moving x and y together. The player's x is read once at
// take-off, so the jump does not follow a player who moves away. From x 0 with the player at 6, it
// peaks at x 3 and lands at x 6. The fall ends at GROUND_Y whatever height the jump began from.
void UFO::JumpingSkill() {
    KillJump();
    const float d = JumpHalfSeconds();
    engine::Transform& transform = GetTransform();
    const engine::Vector3 start = transform.Position();
    const float px = PlayerModule::PlayerCenterPosition().x;
    engine::Sequence jump = engine::Sequence::Create();
    jump.Append(engine::Tweens::MoveY(transform, start.y + _jumpHight, d).SetEase(engine::EnumEase::OutCubic))
        .Join(engine::Tweens::MoveX(transform, start.x + (px - start.x) * 0.5f, d)
                  .SetEase(engine::EnumEase::Linear))
        .Append(engine::Tweens::MoveY(transform, GROUND_Y, d).SetEase(engine::EnumEase::InCubic))
        .Join(engine::Tweens::MoveX(transform, px, d).SetEase(engine::EnumEase::Linear));
    // A manual tween advances only through StepTweens, so the jump keeps the boss's own time. The
    // callback empties _jumping so that IsJumping turns false on landing.
    jump.SetUpdate(engine::EnumTweenUpdate::Manual).SetTarget(this).OnComplete([this] {
        _jumping = engine::Tween();
        PlayIdle();
    });
    _jumping = jump;
}

void UFO::KillJump() {
    _jumping.Kill();
    _jumping = engine::Tween();
}

void UFO::StepTweens(float deltaTime) {
    // A copy: finishing the jump clears the field while it is being stepped.
    engine::Tween jump = _jumping;
    if (jump.IsActive())
        jump.ManualUpdate(deltaTime);
}

void UFO::AI() {
    const float dt = engine::Time::DeltaTime();
    const engine::Vector3 c = PlayerModule::PlayerCenterPosition();
    engine::Transform& transform = GetTransform();
    switch (_currentPhase) {
    case EnumUFOPhase::Flying: {
        FlipAxisXCheck();
        const SkillBase* attack = SkillAt(SKILL1);
        // While the attack is unavailable the boss only turns to the player; it closes in once it
        // could fire.
        if (!attack || !attack->IsSkillAvailable())
            break;
        const SkillTemplate* row = attack->GetSkillConfig();
        const float reach = row ? row->Distance : 0;
        if (engine::Vector3::Distance(transform.Position(), c) > reach) {
            StraightMovingOnGround(c);
            PlayAnimation(_flyingIdle);
        } else {
            // In reach, the shot is not fired yet: FlyWarning plays the extra animation first.
            _currentPhase = EnumUFOPhase::FlyWarning;
            if (const EnemyTemplate* enemy = GetEnemyTemplate())
                PlayAnimation(enemy->AnimationExtra);
        }
        break;
    }
    case EnumUFOPhase::FlyWarning:
        _elapsedTime += dt;
        // Both conditions must hold: if the skill becomes ready late, the warning simply lasts
        // longer than _flyWarningTime. The timer is cleared so that the next warning runs its full
        // length.
        if (IsSkillReady(SKILL1) && _elapsedTime >= _flyWarningTime) {
            _elapsedTime = 0;
            _currentPhase = EnumUFOPhase::Flying;
            Use(SKILL1);
        }
        break;
    case EnumUFOPhase::Falling: {
        engine::Vector3 p = transform.Position();
        p.y -= GameCommon::MoveSpeedPerFrame(_fallingSpeed);
        transform.SetPosition(p);
        if (p.y <= GROUND_Y) {
            // On the line its jumps land on, not up to a frame's fall below it.
            transform.SetPosition({p.x, GROUND_Y, p.z});
            _currentPhase = EnumUFOPhase::GroundNormal;
            // The wait for the first jump starts at the landing, not with warning time left over.
            _elapsedTime = 0;
            // The phase is already GroundNormal here, so PlayIdle finds the ground idle rather
            // than 0.
            Terminate(SKILLFALLING);
            PlayIdle();
        }
        break;
    }
    case EnumUFOPhase::GroundNormal:
    case EnumUFOPhase::GroundStruggle:
        FlipAxisXCheck();
        // The clock stands still while the crash skill runs. It is not reset after a jump, so
        // GROUND_JUMP_WAIT delays only the first one; later jumps wait for the previous jump to
        // end and for the skill to be ready.
        if (!IsSkillRunning(SKILLFALLING))
            _elapsedTime += dt;
        if (_elapsedTime >= GROUND_JUMP_WAIT && !IsJumping() && IsSkillReady(SKILL2)) {
            Use(SKILL2);
            JumpingSkill();
        }
        break;
    case EnumUFOPhase::Tank:
        FlipAxisXCheck();
        // A ground jump attack begun before the change to a tank is allowed to finish first.
        if (IsSkillRunning(SKILL2))
            break;
        // The order is the priority: jump, then shoot, then drive. Driving needs both tank skills
        // idle and no jump in progress, since the jump tween also sets x.
        if (!IsJumping() && IsSkillReady(SKILL3)) {
            Use(SKILL3);
            JumpingSkill();
        } else if (!IsSkillRunning(SKILL3) && IsSkillReady(SKILL4)) {
            Use(SKILL4);
        } else if (!IsJumping() && !IsSkillRunning(SKILL3) && !IsSkillRunning(SKILL4)) {
            if (engine::Vector3::Distance(transform.Position(), c) > _tankDistance) {
                StraightMovingOnGround(c);
                PlayAnimation(_tankMoveAnimation);
            } else {
                PlayIdle();
            }
        }
        break;
    default:
        break;
    }
}

void UFO::ApplyStageSkin(const char* skin) {
    engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    if (skeleton && skeleton->Valid())
        skeleton->GetSkeleton()->SetSkin(skin);
}

// Works in a fixed order: buff, health, phase, then animations. The phase changes before PlayHurt,
// so the hurt shown belongs to the stage the hit led to. Hits during the fall still cost health
// but start no new stage.
void UFO::GetDamage(DamageResult damageResult) {
    BaseEnemy::GetDamage(damageResult);
    if (IsDead())
        return;
    AddOnBuff(damageResult.TargetBuff);
    BattleObjectInfo* info = PropertyInfo();
    info->SetHealthPoint(info->HealthPoint() - damageResult.Damage);
    const float ratio = HealthRatio();
    switch (_currentPhase) {
    case EnumUFOPhase::Flying:
    case EnumUFOPhase::FlyWarning:
        // Only the crash here, however deep the hit: the tank needs a hit after the landing.
        if (ratio <= _stage2HpRatio) {
            _currentPhase = EnumUFOPhase::Falling;
            Terminate(SKILL1);
            Use(SKILLFALLING);
            ApplyStageSkin(GROUND_SKIN);
        }
        break;
    case EnumUFOPhase::GroundNormal:
    case EnumUFOPhase::GroundStruggle:
        if (ratio <= _stage3HpRatio) {
            _currentPhase = EnumUFOPhase::Tank;
            ApplyStageSkin(TANK_SKIN);
            // During a ground jump attack its animation is left running; the idle follows when the
            // jump or the skill animation completes.
            if (!IsSkillRunning(SKILL2))
                PlayIdle();
        }
        break;
    default:
        break;
    }
    ReportHealth();
    PlayHurt();
    if (const EnemyTemplate* row = GetEnemyTemplate()) {
        // In Falling this is 0, so the row's hurt always plays there unless the hit was fatal.
        const int stageHurt = StageHurt();
        if (info->HealthPoint() <= 0)
            PlayAnimation(row->AnimationDie);
        else if (stageHurt == 0 || TrackOf(row->AnimationHurt) != TrackOf(stageHurt))
            // The row's hurt on the stage hurt's own track would replace it at once.
            PlayAnimation(row->AnimationHurt);
    }
    // The check at the top saw the health before this hit, so death has to be tested again.
    if (IsDead())
        StartDeath();
}
