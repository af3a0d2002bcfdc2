#pragma once
#include <vector>

#include "battle/roles/BaseRole.h"
#include "battle/world/BaseFlyObject.h"

// A bullet that, once it hits, jumps from target to target: the targets are drawn at random
// from the living enemies, as many as its hit limit leaves, and it flies at each in turn.
class BounceObject : public BaseFlyObject {
public:
    GAME_TYPE_KEY(BounceObject);
    // Its target lists' room is taken when it is made, as its hit list's is.
    BounceObject();
    // It jumps faster than it flies.
    static constexpr float BOUNCE_SPEED_FACTOR = 2.5f;
    // A target that died on the way counts as hit once the bullet is this near where it was.
    static constexpr float DEAD_TARGET_REACH = 0.2f;

    void ResetToDefault() override;
    void Initialize(SkillBase* skill, const BulletTemplate* bulletTemplate) override;
    void Fire() override;
    bool UpdateByModule(const FlyFrame& frame) override;
    void OnOverlap(std::span<engine::Collider2D* const> found) override;

    void CollisionCheck();
    void CheckTargetCollision();

    bool IsBouncing() const { return _isBouncing; }
    int HitCount() const { return _hitCount; }
    BaseRole* CurrentTarget() const { return _currentTarget.Get(); }
    engine::Vector2 TargetPos() const { return _targetPos; }
    size_t TargetsLeft() const { return _targets.size(); }

private:
    static constexpr size_t RESERVED_TARGETS = 32;

    // The first hit: it starts bouncing.
    void FirstHit(std::span<engine::Collider2D* const> found);
    // While bouncing, with the overlap when its target is alive.
    void TargetCollision(std::span<engine::Collider2D* const> found);
    void StraightToTarget();
    void GenerateTargets();
    void PopTarget();
    bool CurrentTargetAlive() const;
    // Ends once (when blocked or out of hits); without a target it stops bouncing.
    void AfterTargetPass(bool blocked);

    bool _isBouncing = false;
    engine::Ref<BaseRole> _currentTarget;
    engine::Vector2 _targetPos;
    std::vector<engine::Ref<BaseRole>> _targets;
    int _hitCount = 0;
    std::vector<BaseRole*> _drawn; // GetRandomTargets' answer, kept for its room
};
