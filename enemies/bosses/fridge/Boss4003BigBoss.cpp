/*
 * Moves the big boss and fires its skills, while a shared controller supplies the phase and the
 * health ratio that steer it. A normal tick runs animation, buffs, AI and then skills. AI acts on
 * the controller's phase and calls back into it to start, await or end a feeding round. Hits are
 * passed on to the controller as well, and without a bound controller AI does nothing.
 */
#include "enemies/bosses/fridge/Boss4003BigBoss.h"

#include <cmath>

#include "battle/animation/AnimationController.h"
#include "battle/animation/BattleAnimationModule.h"
#include "battle/buffs/BuffContainer.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/SkillBase.h"
#include "enemies/base/EnemyHooks.h"
#include "enemies/bosses/fridge/Boss4003Controller.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/core/GameCommon.h"

using Boss4003::Boss4003Phase;

void Boss4003BigBoss::ReadFields(const engine::FieldReader& fields) {
    fields.Read("CombatMovementConst", CombatMovementConst);
}

void Boss4003BigBoss::Initialize() {
    SiblingBossEntity::Initialize();
    CreateBuffContainer();
    InitializeAnimation();
    if (const EnemyTemplate* row = GetEnemyTemplate())
        PlayAnimation(row->AnimationIdle);
    BuildSkills(SKILL_FIELDS);
    CollectShootPoints();
    FindAttackCollider();
    BuildBossInfo(true);
    _isFlippedAxisX = false;
    _isFlippedAxisY = false;
    // The orbit starts at its widest with the radius shrinking, so these values belong together:
    // the first frames close in on the player.
    _roundRadius = MAX_RADIUS;
    _rotateDirection = 1;
    _moveDirection = -1;
    // True means that feeding comes next, so the first quiet moment of Phase2 opens a feeding
    // round rather than combat.
    _feedSkill = true;
    _isDamagedSkin = false;
}

// The cast gives null for any other kind of controller, and each use in this class tests for that.
void Boss4003BigBoss::BindController(SiblingBossController* controller) {
    SiblingBossEntity::BindController(controller);
    _controller = dynamic_cast<Boss4003Controller*>(controller);
}

void Boss4003BigBoss::UpdateByModule() {
    if (_animationController)
        _animationController->UpdateByModule();
    // The cut-scenes tick the big boss as the current boss; the fridge rides along.
    if (BattleAnimationModule::IsPlay()) {
        if (Boss4003Controller* controller = _controller.Get())
            controller->UpdateFirdge();
        // Buffs, AI and skills stand still during a cut-scene; only the animations go on.
        return;
    }
    if (_buffs)
        _buffs->UpdateByModule();
    // Runs before the skills, so a skill started here gets its first update in the same tick.
    AI();
    for (size_t i = 0; i < _skillBases.size(); ++i)
        _skillBases[i]->UpdateByModule();
}

bool Boss4003BigBoss::IsSkillActive(size_t index) const {
    const SkillBase* skill = SkillAt(index);
    return skill && skill->IsSkillActive();
}

void Boss4003BigBoss::AI() {
    Boss4003Controller* controller = _controller.Get();
    if (!controller)
        return;
    const engine::Vector3 post = controller->SpawnPlace(1);
    // The distance to the post is compared with a tolerance in the phases below, since movement in
    // steps seldom lands exactly on a point.
    const float toPost = (post - GetTransform().Position()).Length();
    SkillBase* combat = SkillAt(COMBAT_SKILL);
    SkillBase* feed = SkillAt(FEED_SKILL);
    switch (controller->CurrentPhase()) {
    case Boss4003Phase::Phase1:
        // The combat skill decides the movement: the boss circles while it is active and flies
        // back to its post once it ends.
        if (IsSkillActive(COMBAT_SKILL))
            MoveAroundPlayer();
        else if (toPost > POST_REACHED)
            StraightMovingInAir(post);
        if (combat && combat->IsSkillAvailable())
            combat->UseSkill();
        break;
    case Boss4003Phase::Phase2:
        if (IsSkillActive(COMBAT_SKILL))
            MoveAroundPlayer();
        // Combat and feeding take turns, and neither begins until both skills are quiet. The flag
        // is flipped as a turn starts: feeding sets it false, so the next quiet moment in this
        // phase brings combat, which sets it true again.
        if (!IsSkillActive(COMBAT_SKILL) && !IsSkillActive(FEED_SKILL)) {
            if (_feedSkill) {
                _feedSkill = false;
                if (combat)
                    combat->TerminateSkill();
                controller->StartFeedFood();
            } else {
                _feedSkill = true;
                if (combat)
                    combat->UseSkill();
            }
        }
        break;
    case Boss4003Phase::FeedFoodToFridge:
        // Feeding begins only at the post. If the skill is not ready on arrival, the phase stays
        // as it is and the next tick asks again.
        if (toPost > FEED_POST_REACHED) {
            StraightMovingInAir(post);
        } else if (!feed) {
            // A row without a feeding skill has no round to wait for.
            controller->EndFeeding();
        } else if (feed->IsSkillAvailable()) {
            feed->UseSkill();
            controller->WaitFeeding();
        }
        break;
    default:
        break;
    }
    // The second stage shows: the row's damaged look from 80 % down.
    const EnemyTemplate* row = GetEnemyTemplate();
    // The flag keeps the skin from being set again on each tick below the threshold.
    if (!_isDamagedSkin && row && row->DamageSkin && controller->HealthRatio() <= EXTRA_SKILL_RATIO) {
        _isDamagedSkin = true;
        if (engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
            skeleton && skeleton->GetSkeleton())
            skeleton->GetSkeleton()->SetSkin(DAMAGED_SKIN);
    }
    // Stands outside the switch, so the extra skill can fire in any phase, even during a feeding
    // round.
    SkillBase* extra = SkillAt(EXTRA_SKILL);
    if (controller->HealthRatio() <= EXTRA_SKILL_RATIO && _skillBases.size() >= 3 && extra &&
        extra->IsSkillAvailable())
        extra->UseSkill();
}

// Moves the boss one step along a ring around the player whose radius swings between two limits.
// The radius is kept from frame to frame, but the angle is taken from the actual positions, so the
// ring follows a moving player.
void Boss4003BigBoss::MoveAroundPlayer() {
    if (engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get())
        skeleton->GetTransform().SetLocalScale({ORBIT_SCALE, ORBIT_SCALE, 1});
    engine::Transform& transform = GetTransform();
    const engine::Vector3 c = PlayerModule::PlayerCenterPosition();
    const engine::Vector3 p = transform.Position();
    const float before = _roundRadius;
    _roundRadius += _moveDirection * GameCommon::MoveSpeedPerFrame(RADIUS_SPEED);
    // Each limit counts only while the radius is heading towards it. A radius pushed far past the
    // maximum therefore turns inward once and keeps shrinking, instead of flipping on every frame.
    if ((_roundRadius <= MIN_RADIUS && _moveDirection < 0) ||
        (_roundRadius >= MAX_RADIUS && _moveDirection > 0))
        _moveDirection = -_moveDirection;
    const BattleObjectInfo* info = PropertyInfo();
    const float speed = info ? info->RealMoveSpeed() : 0;
    // The two factors of 180 cancel if the per-frame scaling is linear, leaving distance over
    // radius, an angle in radians: a step of 0.1 at radius 4 turns by 0.025. A radius of zero or
    // less gives no turn, which avoids dividing by zero.
    const float delta =
        before > 0 ? GameCommon::MoveSpeedPerFrame(speed * 180 / before) / 180 * _rotateDirection : 0;
    const float theta = std::atan2(p.y - c.y, p.x - c.x) + delta;
    transform.SetPosition({c.x + _roundRadius * std::cos(theta), c.y + _roundRadius * std::sin(theta), 0});
    // The angle is measured from the positive x axis, so the limits lie evenly above and below it.
    // Reaching either one reverses the rotation, which makes the boss sweep back and forth.
    if (theta >= ORBIT_ANGLE || theta <= -ORBIT_ANGLE)
        _rotateDirection = -_rotateDirection;
}

void Boss4003BigBoss::StraightMovingInAir(engine::Vector3 target) {
    BossBase::StraightMovingInAir(target, _isFlippedAxisX);
}

void Boss4003BigBoss::GetDamage(DamageResult damageResult) {
    BaseEnemy::GetDamage(damageResult);
    // A hit during combat shifts the orbit radius by this amount, and MoveAroundPlayer works on
    // from the shifted value.
    if (IsSkillActive(COMBAT_SKILL))
        _roundRadius += CombatMovementConst;
    if (Boss4003Controller* controller = _controller.Get())
        controller->GetDamage(damageResult);
}

void Boss4003BigBoss::ReceiveDamageInfo(DamageResult damageResult) {
    if (damageResult.CasterBuff != 0)
        AddOnBuff(damageResult.CasterBuff);
}

// A missing controller is treated like any phase other than Phase1 and gets the second idle
// animation.
void Boss4003BigBoss::SkillAnimationComplete() {
    const Boss4003Controller* controller = _controller.Get();
    PlayAnimation(controller && controller->CurrentPhase() == Boss4003Phase::Phase1 ? PHASE1_IDLE_ANIMATION
                                                                                    : PHASE2_IDLE_ANIMATION);
}

void Boss4003BigBoss::PlayDead() {
    if (const EnemyTemplate* row = GetEnemyTemplate())
        EnemyHooks::CutScene(row->DeathCutScene);
}
