/*
 * Gives projectile kinds their shared steps: Bind ties the object to a skill and a row, Launch
 * starts its clock and notes its origin, and BeginTick guards and times each tick. HitCollider
 * passes the hit list to SkillHelper, and HitLimitReached measures that same list. Bind has to
 * come before the first tick, as BeginTick ends a projectile without skill or row. SelfDestruct
 * parks the object for reuse when there is a pool, while ReleaseObject destroys it.
 */
#include "battle/world/BaseFlyObject.h"

#include <array>
#include <cmath>

#include "battle/animation/EffectHelper.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/ISkillCaster.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillHelper.h"
#include "battle/skills/SkillHooks.h"
#include "battle/world/BulletModule.h"
#include "battle/world/FlyFrame.h"
#include "engine/core/CachedCast.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/config/BulletTemplate.h"
#include "framework/config/SkillTemplate.h"
#include "framework/core/GameCommon.h"
#include "framework/core/GameObjectPool.h"

BaseFlyObject::BaseFlyObject() {
    _hittedTarget.reserve(RESERVED_HITS);
}

BaseFlyObject::~BaseFlyObject() = default;

// The flag is raised before the object is destroyed, so a repeated call returns at once and
// Destroy is requested only once from here.
void BaseFlyObject::ReleaseObject() {
    if (_isDestoryed)
        return;
    _isDestoryed = true;
    BulletModule::Remove(this);
    engine::SceneObject::Destroy(GetSceneObject());
}

// Covers destruction that did not come through ReleaseObject too: the projectile still leaves the
// module, which would otherwise keep a pointer to a dead object.
void BaseFlyObject::OnDestroy() {
    _isDestoryed = true;
    _isFired = false;
    BulletModule::Remove(this);
}

void BaseFlyObject::Tick(const FlyFrame& frame) {
    if (!UpdateByModule(frame) || !_attackCollider || !_isFired)
        return;
    // The results live on the stack, so the span OnOverlap receives is valid only during that
    // call.
    std::array<engine::Collider2D*, OVERLAP_RESULTS> found{};
    OnOverlap(OverlapNow(_attackCollider, found));
}

bool BaseFlyObject::IsOutOfReach(const FlyFrame& frame) const {
    // Squares compared: no root for each of a crowd's projectiles.
    const engine::Vector2 at = GetTransform().Position().XY();
    const float range = _bulletTemplate ? _bulletTemplate->Range : 0;
    // Multiplying by the absolute value keeps the range's sign. A range of 5 gives 25, reached at
    // distance 5; a range of -2 gives -4, which every squared distance reaches. A range of 0, or
    // no row, likewise puts the projectile out of reach at once.
    return (frame.HasCamera &&
            (at - frame.CameraPosition).SqrLength() > CAMERA_DISTANCE_LIMIT * CAMERA_DISTANCE_LIMIT) ||
           (at - _originPosition).SqrLength() >= range * std::fabs(range);
}

bool BaseFlyObject::IsBelowGroundSurface() const {
    return GameControlModule::CurrentBattleType() == EnumBattleType::Ground &&
           GetTransform().Position().y <= GROUND_SURFACE_Y;
}

bool BaseFlyObject::IsVisibleInCamera(const FlyFrame& frame) const {
    if (!frame.HasCamera)
        return true;
    return _attackCollider && _attackCollider->GetBounds().Intersects(frame.View);
}

// Does nothing for a projectile that is neither fired nor in the module. Leaving the module comes
// before the destroyed check, so even an object already marked destroyed is taken off the list.
void BaseFlyObject::SelfDestruct() {
    if (!_isFired && !_isInModule)
        return;
    BulletModule::Remove(this);
    if (_isDestoryed)
        return;
    if (GameObjectPool::Instance()) {
        // An object already parked is not handed to the pool a second time, which could let two
        // users draw the same projectile.
        if (!IsParked())
            GameObjectPool::ReleaseObject(this);
    } else {
        ReleaseObject();
    }
    ResetToDefault();
}

void BaseFlyObject::Bind(SkillBase* skill, const BulletTemplate* bulletTemplate) {
    _hittedTarget.clear();
    // Clearing a vector keeps its capacity, so this reserves again only if the storage was lost or
    // swapped for a smaller one.
    if (_hittedTarget.capacity() < RESERVED_HITS)
        _hittedTarget.reserve(RESERVED_HITS);
    _attackCollider = FindQueryCollider(ATTACK_COLLIDER);
    _skill = skill;
    _bulletTemplate = bulletTemplate;
    ISkillCaster* caster = skill ? skill->GetSkillCaster() : nullptr;
    _side = caster ? caster->GetSide() : EnumSideType::Undefined;
    engine::Object* casterObject = engine::CachedCast<engine::Object>(caster);
    // A null _casterLife alone is ambiguous: the caster may be gone, or may never have been an
    // engine object. This flag tells the two apart, so BeginTick ends the projectile only in the
    // first case.
    _casterIsObject = casterObject != nullptr;
    _casterLife = casterObject;
}

void BaseFlyObject::Launch() {
    _isFired = true;
    GetSceneObject()->SetActive(true);
    _clock = 0;
    _flightTime = 0;
    _fireTimeStamp = 0;
    _originPosition = GetTransform().Position().XY();
}

bool BaseFlyObject::BeginTick(const FlyFrame& frame) {
    if (!_isFired)
        return false;
    if (!_skill || !_bulletTemplate || (_casterIsObject && !_casterLife)) {
        SelfDestruct();
        return false;
    }
    // The flight time is read before the clock moves on, so the first tick after Launch sees 0.
    // With frames of 0.02 the ticks see 0, 0.02 and 0.04.
    _flightTime = _clock;
    _clock += frame.DeltaTime;
    return true;
}

void BaseFlyObject::StraightStep(float factor) {
    engine::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() +
                          transform.Right() * (GameCommon::MoveSpeedPerFrame(MoveSpeed()) * factor));
}

void BaseFlyObject::HitEffectHere() const {
    const SkillTemplate* row = _skill ? _skill->GetSkillConfig() : nullptr;
    if (!row)
        return;
    EffectHelper::ShowEffect(row->HitEffect, GetTransform().Position());
    SkillHooks::PlaySound(row->HitSound);
}

engine::Collider2D* BaseFlyObject::FindQueryCollider(const char* child) const {
    engine::SceneObject* object = GetSceneObject()->Find(child);
    engine::Collider2D* collider = object ? object->GetComponent<engine::Collider2D>() : nullptr;
    if (collider)
        collider->SetQueryOnly(true);
    return collider;
}

void BaseFlyObject::HitCollider(engine::Collider2D* collider, bool showResponse) {
    if (_skill && _skill->GetSkillConfig())
        SkillHelper::SkillHitTarget(*_skill, GetTransform().Position(), collider, _hittedTarget,
                                    showResponse);
}

// Without a row there is no limit. The size is cast to int so that a negative HitLimit compares as
// a number below 0 and counts as reached, as does a limit of 0 with no hits.
bool BaseFlyObject::HitLimitReached() const {
    return _bulletTemplate && static_cast<int>(_hittedTarget.size()) >= _bulletTemplate->HitLimit;
}

float BaseFlyObject::MoveSpeed() const {
    return _bulletTemplate ? _bulletTemplate->MoveSpeed : 0;
}

bool BaseFlyObject::IsBlocker(const engine::Collider2D* collider) {
    return collider->Layer() == BLOCKER_LAYER;
}

bool BaseFlyObject::IsLive(const engine::Collider2D* collider) {
    return collider && !collider->IsDestroying() && collider->IsActiveAndEnabled();
}

std::span<engine::Collider2D* const> BaseFlyObject::OverlapNow(engine::Collider2D* collider,
                                                               std::span<engine::Collider2D*> into) {
    const int count = engine::Physics2D::OverlapCollider(*collider, BulletModule::HitFilter(), into);
    return into.first(static_cast<size_t>(count));
}
