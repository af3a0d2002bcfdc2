/*
 * Runs the boss as a phase machine: AI acts only in Idle and hands over to one tween sequence,
 * held in _jumping, whose completion puts the phase back to Idle. AI picks a kick series or a
 * summon by the health status, which GetDamage moves on through StepStatus. StepTweens advances
 * the sequence by hand and then calls CheckKick, which looks for hit colliders while _isKicking is
 * set. KillSequence comes before each new sequence and before the death routine, and it leaves the
 * phase as it is.
 */
#include "enemies/bosses/boss4006/Boss4006.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/control/GameControlModule.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillHelper.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/config/SkillTemplate.h"

namespace {
// The crazed stage shows on the body.
constexpr const char* DAMAGED_SKIN = "Damaged";
constexpr const char* SECOND_HIT_COLLIDER = "HitCollider1";
constexpr int MAX_KICK_HITS = 5;
} // namespace

void Boss4006::ReadFields(const engine::FieldReader& fields) {
    fields.Read("_jumpHight", _jumpHight);
    fields.Read("_normalKick", _normalKick);
    fields.Read("_crazyKick", _crazyKick);
    fields.Read("_summonPosition", _summonPosition);
}

void Boss4006::Initialize() {
    BossBase::Initialize();
    SpawnEnemyModule::SetCurrentBoss(this);
    // Also clears _isKicking, which the resets below do not touch.
    KillSequence();
    // Taken before the entrance can move the boss, because the summon place is an offset from
    // here: a home of (10, 0, 0) with the default offset gives (10, 4.92, 0).
    _home = GetTransform().Position();
    _kickCount = 0;
    _kickLimit = 0;
    _isFlippedAxisX = false;
    _isFlippedAxisY = false;
    _kickHits.clear();
    _kickHits.reserve(MAX_KICK_HITS);
    // A summon shrinks the root transform, so a run that ended in the middle of one would
    // otherwise start small.
    GetTransform().SetLocalScale({1, 1, 1});
    engine::SceneObject* self = GetSceneObject();
    // _hitCollider is found by the base Initialize, so this has to come after that call.
    _hitCollider1 = _hitCollider ? _hitCollider->GetSceneObject() : nullptr;
    _hitCollider2 = self->FindDeep(SECOND_HIT_COLLIDER);
    _elapsedTime = 0;
    // No idle yet: the entrance performance plays its own rows.
    InitializeBossPattern(SKILL_FIELDS, false, true);
    // Read after the pattern, whose animation step sets up the skeleton.
    _skeletonTransform = _skeletonAnimation ? &_skeletonAnimation->GetTransform() : nullptr;
    if (_skeletonAnimation && _skeletonAnimation->Valid())
        _skeletonAnimation->GetSkeleton()->SetSkin({});
    _currentPhase = Boss4006Phase::Idle;
    _currentStatus = Boss4006Status::Healthy;
    SetHitCollidersActive(true);
    SetAttackColliderActive(true);
}

void Boss4006::Deinitialize() {
    BossBase::Deinitialize();
    KillSequence();
}

// Any index other than 0 gives the second collider; either may be null.
engine::SceneObject* Boss4006::HitColliderObject(int index) const {
    return index == 0 ? _hitCollider1 : _hitCollider2;
}

void Boss4006::SkillAnimationComplete() {
    if (const EnemyTemplate* row = GetEnemyTemplate())
        PlayAnimation(row->AnimationIdle);
}

void Boss4006::StepTweens(float deltaTime) {
    // A copy: the end of a jump may start the next one while this one is being stepped.
    engine::Tween running = _jumping;
    if (running.IsActive())
        running.ManualUpdate(deltaTime);
    // Tested after the step, so the kick is checked with the body where this frame's tween left
    // it.
    CheckKick();
}

void Boss4006::KillSequence() {
    _jumping.Kill();
    _jumping = engine::Tween();
    // The landing callback that normally clears this flag goes with the killed sequence.
    _isKicking = false;
}

// A missing skill counts as unavailable, so a short skill list simply leaves that move out.
bool Boss4006::UseSkillWhenAvailable(int index) {
    SkillBase* skill = SkillAt(static_cast<size_t>(index));
    if (!skill || !skill->IsSkillAvailable())
        return false;
    skill->UseSkill();
    return true;
}

bool Boss4006::IsSkillActive(int index) const {
    const SkillBase* skill = SkillAt(static_cast<size_t>(index));
    return skill && skill->IsSkillActive();
}

void Boss4006::SetHitCollidersActive(bool active) {
    if (_hitCollider1)
        _hitCollider1->SetActive(active);
    if (_hitCollider2)
        _hitCollider2->SetActive(active);
}

void Boss4006::SetAttackColliderActive(bool active) {
    if (engine::Collider2D* attack = _attackCollider.Get())
        attack->GetSceneObject()->SetActive(active);
}

bool Boss4006::IsAttackColliderActive() const {
    const engine::Collider2D* attack = _attackCollider.Get();
    // An inactive parent also counts as off here, not just the collider's own object.
    return attack && attack->GetSceneObject()->ActiveInHierarchy();
}

void Boss4006::FlipAxisXCheck() {
    // TurnToPlayer updates _isFlippedAxisX itself, so the skeleton is rescaled only on a frame
    // that turned the boss: x is 0.6 when flipped and -0.6 otherwise.
    if (TurnToPlayer(FACING_SLACK, _isFlippedAxisX) && _skeletonTransform)
        _skeletonTransform->SetLocalScale({_isFlippedAxisX ? SKELETON_SCALE : -SKELETON_SCALE,
                                           _isFlippedAxisY ? -SKELETON_SCALE : SKELETON_SCALE,
                                           SKELETON_SCALE});
}

// Expects _kickCount to be 0. JumpingSkill counts its jump at once, so a limit of 2 leaves one
// more jump for OnJumpComplete to start. The phase stays Jumping for the whole series.
void Boss4006::StartKickSeries(int limit) {
    _kickLimit = limit;
    JumpingSkill(0);
    _currentPhase = Boss4006Phase::Jumping;
}

void Boss4006::AI() {
    // Jumping and Raining end only in the completion callbacks of their sequences, so code that
    // kills a sequence and wants the boss to act again must also set the phase.
    if (_currentPhase != Boss4006Phase::Idle)
        return;
    FlipAxisXCheck();
    switch (_currentStatus) {
    case Boss4006Status::Healthy:
        if (UseSkillWhenAvailable(SKILL_KICK))
            StartKickSeries(_normalKick);
        break;
    case Boss4006Status::Damaged:
        // A skill can outlast the sequence started with it, so being Idle is not enough to begin
        // the next move.
        if (IsSkillActive(SKILL_KICK) || IsSkillActive(SKILL_SUMMON_DAMAGED))
            break;
        // The kick is asked first; the summon gets its turn only on a frame when the kick is not
        // available.
        if (UseSkillWhenAvailable(SKILL_KICK)) {
            StartKickSeries(_normalKick);
        } else if (UseSkillWhenAvailable(SKILL_SUMMON_DAMAGED)) {
            MovingToSummon(DAMAGED_SUMMON_SECONDS);
            _currentPhase = Boss4006Phase::Raining;
        }
        break;
    case Boss4006Status::Crazy:
        if (IsSkillActive(SKILL_KICK) || IsSkillActive(SKILL_SUMMON_CRAZY))
            break;
        if (UseSkillWhenAvailable(SKILL_KICK)) {
            StartKickSeries(_crazyKick);
        } else if (UseSkillWhenAvailable(SKILL_SUMMON_CRAZY)) {
            MovingToSummon(CRAZY_SUMMON_SECONDS);
            _currentPhase = Boss4006Phase::Raining;
        }
        break;
    default:
        break;
    }
}

float Boss4006::JumpHalfSeconds() const {
    const SkillBase* kick = SkillAt(SKILL_KICK);
    const SkillTemplate* row = kick ? kick->GetSkillConfig() : nullptr;
    const float duration = row ? static_cast<float>(row->Duration) / 1000.0f : 0.0f;
    // A Duration under the second of fixed waits would give a flight of negative length: the
    // jump then goes straight up and down.
    return std::max(0.0f, (duration - 1) * 0.5f);
}

// Builds a whole jump in advance: wait, crouch, rise halfway to the player, hang, kick down onto
// the player's x, land. Positions are read now, not when the tweens start, so a jump with a delay
// aims at where the player stood before the delay. From x 0 with the player at x 8, the top of the
// jump is at x 4 and the landing at x 8.
void Boss4006::JumpingSkill(float delay) {
    KillSequence();
    // Counted at the start of the jump, so OnJumpComplete compares the number of jumps made with
    // the limit.
    _kickCount += 1;
    FlipAxisXCheck();
    engine::Transform& transform = GetTransform();
    const float px = PlayerModule::PlayerCenterPosition().x;
    const engine::Vector3 start = transform.Position();
    const float d = JumpHalfSeconds();
    const EnemyTemplate* row = GetEnemyTemplate();
    const int extra = row ? row->AnimationExtra : 0;
    engine::Sequence jump = engine::Sequence::Create();
    jump.AppendInterval(delay)
        .AppendCallback([this, extra] {
            SetAttackColliderActive(true);
            PlayAnimation(extra);
        })
        .AppendInterval(CROUCH_SECONDS)
        .AppendCallback([this] { PlayAnimation(ANIMATION_LEAP); })
        .Append(engine::Tweens::MoveY(transform, start.y + _jumpHight, d).SetEase(engine::EnumEase::OutCubic))
        .Join(engine::Tweens::MoveX(transform, start.x + (px - start.x) * 0.5f, d)
                  .SetEase(engine::EnumEase::OutCubic))
        .AppendCallback([this] { PlayAnimation(ANIMATION_HANG); })
        .AppendInterval(HANG_SECONDS)
        .AppendCallback([this] {
            // Emptied for each jump, so a target hit by one jump can be hit again by the next.
            _kickHits.clear();
            _isKicking = true;
            PlayAnimation(ANIMATION_KICK);
        })
        .Append(engine::Tweens::MoveY(transform, GROUND_Y, d).SetEase(engine::EnumEase::Linear))
        .Join(engine::Tweens::MoveX(transform, px, d).SetEase(engine::EnumEase::Linear))
        .AppendCallback([this] {
            // The landing frame still kicks, before the kick is drawn in.
            CheckKick();
            // These two follow CheckKick because it returns early once the flag is down or the
            // collider is off.
            _isKicking = false;
            SetAttackColliderActive(false);
            PlayAnimation(ANIMATION_LAND);
        })
        .AppendInterval(LAND_SECONDS);
    // Manual update means the sequence moves only when StepTweens steps it, so it stands still
    // whenever the boss's own frame step is held back.
    jump.SetUpdate(engine::EnumTweenUpdate::Manual).SetTarget(this).OnComplete([this] { OnJumpComplete(); });
    _jumping = jump;
}

void Boss4006::OnJumpComplete() {
    // Cleared first, because JumpingSkill below stores the next sequence in the same field.
    _jumping = engine::Tween();
    // With a limit of 3, the first and second landings start another jump; the third resets the
    // count and frees AI.
    if (_kickCount < _kickLimit) {
        JumpingSkill(NEXT_JUMP_DELAY);
        return;
    }
    _kickCount = 0;
    _currentPhase = Boss4006Phase::Idle;
}

// Builds the whole trip: crouch, leap to the summon place, sink, wait while summoning, crouch,
// leap back and drop to the starting point. The fixed steps add up to 5.99 seconds and the wait is
// `seconds` + 2, so the damaged summon takes 9.99 seconds and the crazed one 11.99.
void Boss4006::MovingToSummon(float seconds) {
    KillSequence();
    engine::Transform& transform = GetTransform();
    const engine::Vector3 p0 = transform.Position();
    const engine::Vector3 s = _home + _summonPosition;
    const EnemyTemplate* row = GetEnemyTemplate();
    const int extra = row ? row->AnimationExtra : 0;
    const engine::Vector3 hidden{HIDDEN_SCALE, HIDDEN_SCALE, 1};
    engine::Sequence summon = engine::Sequence::Create();
    summon.AppendCallback([this, extra] { PlayAnimation(extra); })
        .AppendInterval(CROUCH_SECONDS)
        .AppendCallback([this] {
            // The hit colliders stay off from this leap until the leap back, and the callback
            // there is what turns them on again.
            SetHitCollidersActive(false);
            PlayAnimation(ANIMATION_LEAP);
        })
        .Append(
            engine::Tweens::MoveY(transform, s.y, SUMMON_MOVE_SECONDS).SetEase(engine::EnumEase::OutCubic))
        .Join(engine::Tweens::MoveX(transform, s.x, SUMMON_MOVE_SECONDS).SetEase(engine::EnumEase::OutCubic))
        .AppendCallback([this, hidden] {
            PlayAnimation(ANIMATION_SINK);
            GetTransform().SetLocalScale(hidden);
        })
        .Append(engine::Tweens::MoveY(transform, s.y - SINK_DEPTH, SUMMON_MOVE_SECONDS)
                    .SetEase(engine::EnumEase::Linear))
        .AppendCallback([this, hidden] {
            PlayAnimation(ANIMATION_SUMMON);
            GetTransform().SetLocalScale(hidden);
        })
        .AppendInterval(seconds + SUMMON_EXTRA_SECONDS)
        .AppendCallback([this, extra] { PlayAnimation(extra); })
        .AppendInterval(CROUCH_SECONDS)
        .AppendCallback([this] {
            SetHitCollidersActive(true);
            PlayAnimation(ANIMATION_LEAP);
        })
        .Append(engine::Tweens::MoveY(transform, s.y + RETURN_LIFT, SUMMON_MOVE_SECONDS)
                    .SetEase(engine::EnumEase::OutCubic))
        .Join(engine::Tweens::MoveX(transform, p0.x, SUMMON_MOVE_SECONDS).SetEase(engine::EnumEase::Linear))
        .AppendCallback([this] {
            PlayAnimation(ANIMATION_SINK);
            GetTransform().SetLocalScale({1, 1, 1});
        })
        .Append(engine::Tweens::MoveY(transform, p0.y, SUMMON_MOVE_SECONDS).SetEase(engine::EnumEase::Linear))
        .AppendInterval(CROUCH_SECONDS);
    summon.SetUpdate(engine::EnumTweenUpdate::Manual).SetTarget(this).OnComplete([this] {
        _jumping = engine::Tween();
        _currentPhase = Boss4006Phase::Idle;
    });
    _jumping = summon;
}

void Boss4006::CheckKick() {
    // The phase test keeps a summon, which shares _jumping, from ever kicking.
    if (!_isKicking || _currentPhase != Boss4006Phase::Jumping || !_jumping.IsActive() ||
        !IsAttackColliderActive())
        return;
    const SkillBase* kick = SkillAt(SKILL_KICK);
    engine::Collider2D* attack = _attackCollider.Get();
    if (!kick || !kick->GetSkillConfig() || !attack)
        return;
    // Starts as all nulls and the loop below walks the whole array, so unused slots are skipped by
    // the null test.
    std::array<engine::Collider2D*, MAX_KICK_HITS> results{};
    const engine::ContactFilter2D filter =
        engine::ContactFilter2D::ForMask(engine::Physics2D::GetMask({"HitCollider"}));
    if (engine::Physics2D::OverlapCollider(*attack, filter, results) == 0)
        return;
    for (engine::Collider2D* hit : results)
        if (hit)
            SkillHelper::SkillHitTarget(*kick, hit, _kickHits);
}

void Boss4006::StepStatus(float ratio) {
    // At most one step a hit, however far the health fell.
    if (_currentStatus == Boss4006Status::Healthy && ratio <= DAMAGED_RATIO) {
        _currentStatus = Boss4006Status::Damaged;
    } else if (_currentStatus == Boss4006Status::Damaged && ratio <= CRAZY_RATIO) {
        _currentStatus = Boss4006Status::Crazy;
        const EnemyTemplate* row = GetEnemyTemplate();
        engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
        if (row && row->DamageSkin && skeleton && skeleton->Valid())
            skeleton->GetSkeleton()->SetSkin(DAMAGED_SKIN);
    }
}

void Boss4006::GetDamage(DamageResult damageResult) {
    BaseEnemy::GetDamage(damageResult);
    // A boss already dead stops here, so later hits cannot start the death routine a second time.
    if (IsDead())
        return;
    AddOnBuff(damageResult.TargetBuff);
    BattleObjectInfo* info = PropertyInfo();
    info->SetHealthPoint(info->HealthPoint() - damageResult.Damage);
    // Needs the health written just above, since the ratio is computed from it.
    StepStatus(HealthRatio());
    ReportHealth();
    if (const EnemyTemplate* row = GetEnemyTemplate())
        PlayAnimation(info->HealthPoint() >= 1 ? row->AnimationHurt : row->AnimationDie);
    if (IsDead()) {
        // Stops the jump or summon first, so no later callback changes the animation or colliders
        // during the death.
        KillSequence();
        StartDeath();
    }
}
