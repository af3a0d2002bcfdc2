#include "battle/world/BulletObject.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/roles/BaseRole.h"
#include "battle/skills/SkillTargetHelper.h"
#include "battle/world/EnumBulletMoveType.h"
#include "battle/world/FlyFrame.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/config/BulletTemplate.h"
#include "framework/config/ConfigList.h"
#include "framework/core/GameCommon.h"
#include "framework/core/LogModule.h"

void BulletObject::ResetToDefault() {
    _isFired = false;
    _tracingTarget.Reset();
}

void BulletObject::Initialize(SkillBase* skill, const BulletTemplate* bulletTemplate) {
    Bind(skill, bulletTemplate);
    _canTrace = false;
    _tracingDistance = 0;
    if (bulletTemplate && bulletTemplate->MoveType == static_cast<int>(EnumBulletMoveType::TargetTracing)) {
        _canTrace = ConfigList::TryParseInt(bulletTemplate->MoveTypeParam, _tracingDistance);
        if (!_canTrace)
            LogModule::Error("bullet " + std::to_string(bulletTemplate->ID) + ": MoveTypeParam \"" +
                             bulletTemplate->MoveTypeParam + "\" is not an integer, it flies straight");
    }
}

void BulletObject::Fire() {
    Launch();
    _tracingTarget.Reset();
    _verticleSpeed = 0;
    _fireVector = GetTransform().Right().Normalized();
    _hitTargetTimeStamp = std::numeric_limits<double>::lowest();
}

bool BulletObject::UpdateByModule(const FlyFrame& frame) {
    if (!BeginTick(frame))
        return false;
    if (IsOutOfReach(frame)) {
        SelfDestruct();
        return false;
    }
    if (IsBelowGroundSurface()) {
        CollisionEffect();
        SelfDestruct();
        return false;
    }
    MoveMethod();
    return IsVisibleInCamera(frame) && _attackCollider;
}

void BulletObject::CollisionCheck() {
    if (!_attackCollider)
        return;
    std::array<engine::Collider2D*, OVERLAP_RESULTS> found{};
    OnOverlap(OverlapNow(_attackCollider, found));
}

void BulletObject::OnOverlap(std::span<engine::Collider2D* const> found) {
    if (!_isFired)
        return;
    bool blocked = false;
    for (engine::Collider2D* collider : found) {
        if (!IsLive(collider))
            continue;
        if (IsBlocker(collider)) {
            CollisionEffect();
            blocked = true;
            continue;
        }
        HitCollider(collider, true);
        _hitTargetTimeStamp = FlightTime();
        if (HitLimitReached())
            break;
    }
    if (blocked || HitLimitReached())
        SelfDestruct();
}

void BulletObject::CollisionEffect() {
    HitEffectHere();
}

void BulletObject::MoveMethod() {
    switch (static_cast<EnumBulletMoveType>(_bulletTemplate->MoveType)) {
    case EnumBulletMoveType::Parabola:
        ParabolaStep();
        break;
    case EnumBulletMoveType::TargetTracing:
        TracingTarget();
        break;
    default:
        StraightMovingInAir();
        break;
    }
}

void BulletObject::StraightMovingInAir() {
    // Its rotation blends towards its own heading, which leaves it as it is.
    StraightStep();
}

bool BulletObject::IsInActiveTime() const {
    const double active = _bulletTemplate->MoveTypeActiveTime * static_cast<double>(MS_TO_SECONDS);
    const double now = FlightTime() + TIME_EPSILON;
    return now - _fireTimeStamp < active || now - _hitTargetTimeStamp < active;
}

void BulletObject::TracingTarget() {
    if (!_canTrace || IsInActiveTime()) {
        StraightMovingInAir();
        return;
    }
    BaseRole* target = _tracingTarget.Get();
    if (!target || target->IsDead()) {
        target = SkillTargetHelper::GetClosestTarget(GetSide(), GetTransform().Position(),
                                                     static_cast<float>(_tracingDistance), target);
        _tracingTarget = target;
    }
    if (!target) {
        StraightMovingInAir();
        return;
    }
    engine::Transform& transform = GetTransform();
    const engine::Vector2 toTarget = (target->GetHitPosition() - transform.Position()).XY();
    if (toTarget.SqrLength() > 0) {
        const float blend = std::clamp(GameCommon::MoveSpeedPerFrame(MoveSpeed()), 0.0f, 1.0f);
        transform.SetRotation(
            engine::Quaternion::Slerp(transform.Rotation(), engine::Quaternion::TurnFromX(toTarget), blend));
    }
    StraightStep();
}

void BulletObject::ParabolaStep() {
    const float t = static_cast<float>(FlightTime() - _fireTimeStamp);
    _verticleSpeed = t * (t + 2) / GameCommon::FRAME_RATE;
    StraightMovingInAir();
    engine::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() - engine::Vector3{0, _verticleSpeed, 0});
}
