/*
 * Flies a bullet straight until its first hit, then steers it from one drawn target to the next
 * until its hits are used up. UpdateByModule moves it and returns whether it wants an overlap; the
 * answer comes back through OnOverlap, which _isBouncing sends to FirstHit or TargetCollision.
 * FirstHit draws the targets, PopTarget picks the next, and both passes end the bullet on a
 * blocker or at HitLimit. Fire must follow Initialize, as it clears the hit count and aim of the
 * last flight.
 */
#include "battle/world/BounceObject.h"

#include <array>

#include "battle/roles/BaseRole.h"
#include "battle/skills/SkillHelper.h"
#include "battle/skills/SkillTargetHelper.h"
#include "battle/world/FlyFrame.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/config/BulletTemplate.h"
#include "framework/core/GameCommon.h"

BounceObject::BounceObject() {
    // A target that died since it asked is passed by where it was, found or not.
    _hearsEmptyOverlap = true;
    _targets.reserve(RESERVED_TARGETS);
    _drawn.reserve(RESERVED_TARGETS);
}

// The hit count and aim are left as they are; Fire sets them for the next flight.
void BounceObject::ResetToDefault() {
    _isFired = false;
    _isBouncing = false;
    _targets.clear();
    _currentTarget.Reset();
}

void BounceObject::Initialize(SkillBase* skill, const BulletTemplate* bulletTemplate) {
    Bind(skill, bulletTemplate);
    _targets.clear();
    if (_targets.capacity() < RESERVED_TARGETS) {
        _targets.reserve(RESERVED_TARGETS);
        _drawn.reserve(RESERVED_TARGETS);
    }
}

void BounceObject::Fire() {
    _currentTarget.Reset();
    _hitCount = 0;
    _targets.clear();
    Launch();
    _targetPos = GetTransform().Position().XY();
    _isBouncing = false;
}

bool BounceObject::UpdateByModule(const FlyFrame& frame) {
    if (!BeginTick(frame))
        return false;
    if (IsBelowGroundSurface() || IsOutOfReach(frame)) {
        SelfDestruct();
        return false;
    }
    if (!_isBouncing) {
        StraightStep();
        return _attackCollider != nullptr;
    }
    StraightToTarget();
    if (!_attackCollider)
        return false;
    if (CurrentTargetAlive())
        return true;
    // A target that died (or none at all) needs no overlap.
    TargetCollision({});
    return false;
}

void BounceObject::OnOverlap(std::span<engine::Collider2D* const> found) {
    if (!_isFired)
        return;
    if (_isBouncing)
        TargetCollision(found);
    else
        FirstHit(found);
}

// The same pass as OnOverlap's first hit, but asking physics at once instead of waiting for the
// module's batch.
void BounceObject::CollisionCheck() {
    if (!_attackCollider)
        return;
    std::array<engine::Collider2D*, OVERLAP_RESULTS> found{};
    FirstHit(OverlapNow(_attackCollider, found));
}

void BounceObject::CheckTargetCollision() {
    if (!_attackCollider)
        return;
    std::array<engine::Collider2D*, OVERLAP_RESULTS> found{};
    if (CurrentTargetAlive())
        TargetCollision(OverlapNow(_attackCollider, found));
    else
        TargetCollision({});
}

void BounceObject::FirstHit(std::span<engine::Collider2D* const> found) {
    bool blocked = false;
    for (engine::Collider2D* collider : found) {
        if (!IsLive(collider))
            continue;
        if (IsBlocker(collider)) {
            HitEffectHere();
            // Only noted here: an enemy later in the same overlap is still hit before the bullet
            // ends.
            blocked = true;
            continue;
        }
        HitCollider(collider, true);
        ++_hitCount;
        if (_isBouncing) {
            if (HitLimitReached())
                break;
            continue;
        }
        if (_targets.empty())
            GenerateTargets();
        PopTarget();
        if (_currentTarget)
            _isBouncing = true;
        break;
    }
    if (blocked || _hitCount >= _bulletTemplate->HitLimit)
        SelfDestruct();
}

void BounceObject::TargetCollision(std::span<engine::Collider2D* const> found) {
    if (!_currentTarget) {
        _isBouncing = false;
        return;
    }
    bool blocked = false;
    if (!CurrentTargetAlive()) {
        const engine::Vector2 here = GetTransform().Position().XY();
        // No collider is hit here, yet one hit is spent. Farther off than 0.2, the bullet keeps
        // flying to where the target was last seen alive.
        if (engine::Vector2::Distance(here, _targetPos) <= DEAD_TARGET_REACH) {
            ++_hitCount;
            _hittedTarget.push_back(_currentTarget.Get());
            PopTarget();
        }
    } else {
        for (engine::Collider2D* collider : found) {
            if (!IsLive(collider))
                continue;
            if (IsBlocker(collider)) {
                HitEffectHere();
                blocked = true;
                continue;
            }
            // Read afresh for each collider: once PopTarget has moved on, the new target is hit in
            // this same pass if its collider comes later in the list.
            BaseRole* current = _currentTarget.Get();
            if (current && SkillHelper::RoleOf(collider) == current) {
                HitCollider(collider, true);
                ++_hitCount;
                PopTarget();
            }
        }
    }
    AfterTargetPass(blocked);
}

void BounceObject::AfterTargetPass(bool blocked) {
    if (!_currentTarget)
        _isBouncing = false;
    if (blocked || _hitCount >= _bulletTemplate->HitLimit)
        SelfDestruct();
}

void BounceObject::StraightToTarget() {
    if (BaseRole* target = _currentTarget.Get(); target && !target->IsDead())
        _targetPos = target->GetTransform().Position().XY();
    engine::Transform& transform = GetTransform();
    const engine::Vector3 position = transform.Position();
    const engine::Vector2 toTarget = _targetPos - position.XY();
    const float distance = toTarget.Length();
    // Already there, so there is no direction to turn to.
    if (distance <= 0)
        return;
    transform.SetRotation(engine::Quaternion::TurnFromX(toTarget));
    const float step = GameCommon::MoveSpeedPerFrame(MoveSpeed()) * BOUNCE_SPEED_FACTOR;
    // Cut short so it does not overshoot: with a step of 0.5, a target 2 away gives a factor of
    // 0.25, and one 0.3 away is landed on exactly.
    const engine::Vector2 moved = distance <= step ? toTarget : toTarget * (step / distance);
    transform.SetPosition({position.x + moved.x, position.y + moved.y, position.z});
}

void BounceObject::GenerateTargets() {
    // With a HitLimit of 5 and one role in the hit list, 4 are asked for.
    const int wanted = _bulletTemplate->HitLimit - static_cast<int>(_hittedTarget.size());
    SkillTargetHelper::GetRandomTargets(wanted, _drawn);
    _targets.clear();
    for (BaseRole* role : _drawn)
        _targets.emplace_back(role);
}

// Takes the first living role in drawn order. The current target is emptied beforehand, so when
// none is left alive it stays empty, which ends the bouncing. Dead roles it steps over stay in the
// list.
void BounceObject::PopTarget() {
    _currentTarget.Reset();
    for (auto it = _targets.begin(); it != _targets.end(); ++it) {
        BaseRole* role = it->Get();
        if (!role || role->IsDead())
            continue;
        _currentTarget = role;
        _targetPos = role->GetTransform().Position().XY();
        _targets.erase(it);
        return;
    }
}

bool BounceObject::CurrentTargetAlive() const {
    const BaseRole* target = _currentTarget.Get();
    return target && !target->IsDead();
}
