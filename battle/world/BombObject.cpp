/*
 * Turns a flying bullet's first touch into one blast. OnOverlap, told what the bullet touched,
 * calls Explode, which asks physics again with the separate bomb collider; the inherited hit list
 * then tells OnOverlap whether the blast reached anybody and the bullet should end.
 */
#include "battle/world/BombObject.h"

#include <array>

#include "battle/animation/EffectHelper.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillHooks.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/config/SkillTemplate.h"

void BombObject::Initialize(SkillBase* skill, const BulletTemplate* bulletTemplate) {
    BulletObject::Initialize(skill, bulletTemplate);
    _bombCollider = FindQueryCollider(BOMB_COLLIDER);
}

void BombObject::OnOverlap(std::span<engine::Collider2D* const> found) {
    if (!_isFired)
        return;
    bool touched = false;
    bool blocked = false;
    for (engine::Collider2D* collider : found) {
        if (!IsLive(collider))
            continue;
        touched = true;
        blocked = blocked || IsBlocker(collider);
        // The hit list stays empty when a blast reaches nobody, so the next live collider in the
        // same overlap tries again.
        if (_hittedTarget.empty())
            Explode();
    }
    // A touch alone does not end the bullet: with no blocker and nobody hit it flies on.
    if (touched && (blocked || !_hittedTarget.empty()))
        SelfDestruct();
}

void BombObject::Explode() {
    if (!_bombCollider)
        return;
    std::array<engine::Collider2D*, BOMB_RESULTS> found{};
    for (engine::Collider2D* collider : OverlapNow(_bombCollider, found)) {
        if (!IsLive(collider) || IsBlocker(collider))
            continue;
        HitCollider(collider, false);
        _hitTargetTimeStamp = FlightTime();
    }
    if (_hittedTarget.empty())
        return;
    const SkillTemplate* row = _skill->GetSkillConfig();
    EffectHelper::ShowEffect(row->HitEffect, GetTransform().Position());
    SkillHooks::PlaySound(row->HitSound);
}
