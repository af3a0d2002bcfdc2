#pragma once
#include <limits>

#include "battle/roles/BaseRole.h"
#include "battle/world/BaseFlyObject.h"

// A bullet that flies straight, traces a target or drops along a parabola (by the row's MoveType),
// hits what it passes until its hit limit, and ends on a blocker, below the ground, beyond its
// range or far from the camera.
class BulletObject : public BaseFlyObject {
public:
    GAME_TYPE_KEY(BulletObject);
    // Frame times of 1/60 s do not add up to a round time exactly.
    static constexpr double TIME_EPSILON = 1e-4;

    void ResetToDefault() override;
    void Initialize(SkillBase* skill, const BulletTemplate* bulletTemplate) override;
    void Fire() override;
    bool UpdateByModule(const FlyFrame& frame) override;
    void OnOverlap(std::span<engine::Collider2D* const> found) override;

    // The whole overlap pass with its own query.
    virtual void CollisionCheck();
    virtual void CollisionEffect();
    virtual void MoveMethod();
    virtual void StraightMovingInAir();
    virtual void TracingTarget();

    BaseRole* TracingTargetRole() const { return _tracingTarget.Get(); }
    // The parabola's drop of the latest frame.
    float VerticleSpeed() const { return _verticleSpeed; }
    double HitTargetTimeStamp() const { return _hitTargetTimeStamp; }

protected:
    void ParabolaStep();
    // Within MoveTypeActiveTime of firing or of the latest hit: it flies straight meanwhile.
    bool IsInActiveTime() const;

    engine::Ref<BaseRole> _tracingTarget;
    engine::Vector3 _fireVector;
    double _hitTargetTimeStamp = std::numeric_limits<double>::lowest();
    float _verticleSpeed = 0;
    // MoveTypeParam read once per Initialize; a row whose parameter is not an integer does not trace.
    int _tracingDistance = 0;
    bool _canTrace = false;
};
