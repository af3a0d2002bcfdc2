#include "battle/world/MissileObject.h"

#include <algorithm>
#include <array>

#include "battle/animation/EffectHelper.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/SkillBase.h"
#include "battle/world/FlyFrame.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/config/BulletTemplate.h"

void MissileObject::ResetToDefault() {
    _isFired = false;
    DisposeEffect();
    _elapsedTime = 0;
}

void MissileObject::Initialize(SkillBase* skill, const BulletTemplate* bulletTemplate) {
    Bind(skill, bulletTemplate);
}

void MissileObject::Fire() {
    Launch();
    _elapsedTime = 0;
    _missilePhase = MissilePhase::Launch;
    const int index = _skill ? _skill->GetBulletIndex() : 0;
    _targetPoint = {PlayerModule::PlayerCenterPosition().x + TARGET_SPACING * static_cast<float>(index),
                    TARGET_Y};
    GetTransform().SetRotation(engine::Quaternion::Euler(0, 0, UP_DEGREES));
}

bool MissileObject::UpdateByModule(const FlyFrame& frame) {
    if (!BeginTick(frame))
        return false;
    _elapsedTime += frame.DeltaTime;
    engine::Transform& transform = GetTransform();
    switch (_missilePhase) {
    case MissilePhase::Launch: {
        const float rise =
            RISE_HEIGHT * std::clamp(LaunchTime > 0 ? _elapsedTime / LaunchTime : 1.0f, 0.0f, 1.0f);
        transform.SetPosition({_originPosition.x, _originPosition.y + rise, 0});
        if (_elapsedTime >= LaunchTime) {
            _elapsedTime = 0;
            _missilePhase = MissilePhase::Atmosphere;
            const engine::Vector3 position = transform.Position();
            transform.SetPosition({_targetPoint.x, position.y, position.z});
            transform.SetRotation(engine::Quaternion::Euler(0, 0, DOWN_DEGREES));
            CreateFocusEffect();
            if (engine::SceneObject* marker = _focusEffect.Object.Get())
                marker->GetTransform().SetPosition({_targetPoint.x, _targetPoint.y, 0});
        }
        break;
    }
    case MissilePhase::Atmosphere:
        if (_elapsedTime >= AtmosphereTime) {
            _missilePhase = MissilePhase::GroundZero;
            DisposeEffect();
        }
        break;
    case MissilePhase::GroundZero:
        StraightStep();
        break;
    default:
        break;
    }
    if (_missilePhase != MissilePhase::GroundZero)
        return false;
    // In the air nothing else would end a missile that meets nothing: once it has fallen through
    // the bottom of the view it is gone.
    if (frame.HasCamera && _attackCollider && _attackCollider->GetBounds().Max.y < frame.View.Min.y) {
        SelfDestruct();
        return false;
    }
    if (!IsVisibleInCamera(frame))
        return false;
    if (IsBelowGroundSurface()) {
        HitEffectHere();
        SelfDestruct();
        return false;
    }
    return _attackCollider != nullptr;
}

void MissileObject::CollisionCheck() {
    if (!_attackCollider)
        return;
    std::array<engine::Collider2D*, OVERLAP_RESULTS> found{};
    OnOverlap(OverlapNow(_attackCollider, found));
}

void MissileObject::OnOverlap(std::span<engine::Collider2D* const> found) {
    if (!_isFired)
        return;
    for (engine::Collider2D* collider : found)
        if (IsLive(collider))
            HitCollider(collider, true);
    if (HitLimitReached())
        SelfDestruct();
}

void MissileObject::CreateFocusEffect() {
    if (_focusEffect || !_bulletTemplate)
        return;
    _focusEffect = EffectHelper::ShowEffect(_bulletTemplate->FocusEffet,
                                            engine::Vector3{_targetPoint.x, _targetPoint.y, 0});
}

void MissileObject::DisposeEffect() {
    if (_focusEffect)
        EffectHelper::ReleaseEffect(_focusEffect);
    _focusEffect = {};
}

void MissileObject::ReadFields(const engine::FieldReader& fields) {
    fields.Read("LaunchTime", LaunchTime);
    fields.Read("AtmosphereTime", AtmosphereTime);
}

void MissileObject::OnDestroy() {
    DisposeEffect();
    BaseFlyObject::OnDestroy();
}
