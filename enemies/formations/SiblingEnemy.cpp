/*
 * Flies one member of a group: each tick AI picks a target, then blows up on it, jumps ahead, uses
 * the skill or moves. The destination is a ring place beside the group while the formation holds,
 * a scatter point after Spread, and the target itself otherwise. The link set by SetGroup serves
 * both movement and death: InFormation reads the group's state through it, and OnKilled reports
 * the loss back along it. Initialize clears the spreading flag, so Spread has to come after it.
 */
#include "enemies/formations/SiblingEnemy.h"

#include <cmath>

#include "battle/control/EnumBattleType.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillTargetHelper.h"
#include "enemies/base/EnemyMath.h"
#include "enemies/formations/GroupEnemy.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/core/GameCommon.h"

void SiblingEnemy::Initialize() {
    NormalEnemy::Initialize();
    _isSpreading = false;
}

void SiblingEnemy::SetGroup(GroupEnemy* group, engine::Vector3 offset) {
    _groupEnemy = group;
    _groupOffset = offset;
}

// False without a group and also once the group has dropped its group AI; in both cases the member
// moves on its own.
bool SiblingEnemy::InFormation() const {
    const GroupEnemy* group = _groupEnemy.Get();
    return group && group->IsGroupAI();
}

void SiblingEnemy::SpawnFormGroupDied(bool destory) {
    if (GroupEnemy* group = _groupEnemy.Get())
        group->SpawnFormGroupDied(this, destory);
}

void SiblingEnemy::Spread() {
    engine::Transform& transform = GetTransform();
    const engine::Vector3 at = transform.Position();
    // The heading in the plane: the view axis of a flat object has no x or y, and would leave the
    // member where it is.
    const engine::Vector3 forward = transform.Right();
    engine::Random& random = engine::Random::Global();
    _spreadPos = {at.x + forward.x * random.Range(-3.0f, 0.0f), at.y + forward.y * random.Range(-3.0f, 3.0f),
                  at.z};
    // In a ground battle the point is lifted to at least -2, so a scatter to y -3.5 becomes y -2.
    if (GameControlModule::CurrentBattleType() == EnumBattleType::Ground &&
        _spreadPos.y < SPREAD_GROUND_HEIGHT)
        _spreadPos.y = SPREAD_GROUND_HEIGHT;
    _isSpreading = true;
}

void SiblingEnemy::AI() {
    if (IsDead() || IsHeld())
        return;
    BaseRole* target = _target.Get();
    if (target && target->IsDead())
        target = nullptr;
    BaseRole* player = PlayerModule::GetPlayerEntity();
    const bool confused = IsConfused();
    if (confused) {
        // A living target other than the player is kept from tick to tick, so the search runs only
        // when there is none.
        if (!target || target == player)
            if (BaseRole* other = SkillTargetHelper::GetClosestTarget(
                    EnumSideType::Player, GetTransform().Position(), CONFUSED_SEARCH_RADIUS, this))
                target = other;
    } else if (!target || target != player) {
        target = player;
    }
    // A confused member with nobody near keeps after the player.
    if (!target)
        target = player;
    _target = target;
    if (!target)
        return;
    const engine::Vector3 at = GetTransform().Position();
    const engine::Vector3 targetPosition = target->GetTransform().Position();
    engine::Vector3 destination = targetPosition;
    if (InFormation() && !confused)
        destination = _groupEnemy->GetTransform().Position() + _groupOffset;
    // The scatter point overrides the other destinations. The tick that finds the member arrived
    // still moves towards it; the chase starts on the next one.
    if (_isSpreading) {
        destination = _spreadPos;
        if (engine::Vector2::Distance(at.XY(), _spreadPos.XY()) < SPREAD_ARRIVAL)
            _isSpreading = false;
    }
    // Measured to the target and not to the destination, so a member still heading for its ring
    // place blows up when the target is near. With BoomDistance 1, a distance of 1.9 gives 0.9 and
    // sets it off.
    const float d = engine::Vector3::Distance(at, targetPosition) - 1;
    const EnemyInfo* info = Info();
    if (info->BoomDistance() >= d) {
        if (target == player)
            CollisionOnPlayer();
        else
            CollisionOnOtherEnemy(target);
        return;
    }
    // A member left more than 17 units behind its target jumps 16 past its destination: from x -20
    // with the destination at 0 it lands at 16.
    if (GameControlModule::CurrentBattleType() == EnumBattleType::Ground && d > CATCH_UP_DISTANCE &&
        destination.x > at.x) {
        GetTransform().SetPosition({destination.x + CATCH_UP_DISTANCE, at.y, at.z});
        FlipAxisXCheck(false);
        return;
    }
    // A confused member in reach with a ready skill does not use it, yet still stands for this
    // tick.
    if (d <= info->AttackDistance() && _skill && _skill->IsSkillAvailable()) {
        if (!confused)
            _skill->UseSkill();
        return;
    }
    MoveToTarget(destination);
}

void SiblingEnemy::MoveToTarget(engine::Vector3 position) {
    PlayRowAnimation(GetEnemyTemplate() ? GetEnemyTemplate()->AnimationMove : 0);
    FlipAxisYCheck();
    if (!InFormation()) {
        // A member on its own does not fly the swing: the method is reported and the member stays
        // where it is.
        if (Info()->MoveMethod() == EnumMoveMethod::Swing)
            ReportMoveMethod(static_cast<int>(EnumMoveMethod::Swing));
        else
            NormalEnemy::MoveToTarget(position);
        return;
    }
    engine::Transform& transform = GetTransform();
    const engine::Vector3 at = transform.Position();
    transform.SetRotation(
        engine::Quaternion::Euler(0, 0, EnemyMath::HeadingTo(at, position, _isFlippedAxisX)));
    // Never past its place: a member on its place stays there instead of jittering about it.
    const float step =
        std::min(GameCommon::MoveSpeedPerFrame(Speed()), engine::Vector2::Distance(at.XY(), position.XY()));
    // With the X flip on, the body moves against its right axis, so the heading above is computed
    // with the same flag.
    transform.SetPosition(at + transform.Right() * (_isFlippedAxisX ? -step : step));
}

void SiblingEnemy::CollisionOnPlayer() {
    DamageResult self;
    self.Damage = Info()->MaxHealthPoint();
    self.IsKilledAfterDamage = true;
    // Read before GetDamage, which can run OnKilled and with it the group's own handling of the
    // loss.
    GroupEnemy* group = _groupEnemy.Get();
    GetDamage(self);
    BaseRole* player = PlayerModule::GetPlayerEntity();
    if (!player)
        return;
    const BattleObjectInfo* playerInfo = player->PropertyInfo();
    DamageResult hit;
    hit.SkillCaster = group;
    hit.Damage = 1;
    hit.IsKilledAfterDamage = playerInfo && playerInfo->HealthPoint() <= 1;
    player->GetDamage(hit);
}

// Replaces the base handling: the group is told of the death, and this class does not call
// SpawnDead itself.
void SiblingEnemy::OnKilled(const DamageResult& /*damageResult*/) {
    SpawnFormGroupDied(true);
}
