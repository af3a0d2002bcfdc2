#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "battle/roles/EnumSideType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "framework/core/ClassKey.h"
#include "framework/core/IRecycleGObject.h"

class BaseRole;
class SkillBase;
struct BulletTemplate;
struct FlyFrame;
namespace engine {
class Collider2D;
}

// A pooled projectile. Used as: Initialize → Fire → ticked by the projectile module → ended
// (taken off the module, parked in the pool, reset) → Initialize again. A tick is two steps, so
// that the module can ask every projectile's overlap in one batch: UpdateByModule applies the end
// rules and moves, and says whether it wants its attack collider's overlap; OnOverlap takes what
// that overlap found.
//
// Its clock is its own: the seconds it has been ticked since Fire. A projectile stands still
// while the battle world is halted (or, on the enemy side, during the player's skill), and so
// its timers wait with it.
class BaseFlyObject : public engine::Component, public IRecycleGObject {
public:
    GAME_TYPE_KEY(BaseFlyObject);
    static constexpr int HIT_LAYER = 10;
    // Blocking colliders: they end a projectile and are never hit.
    static constexpr int BLOCKER_LAYER = 11;
    static constexpr uint32_t HIT_MASK = (1u << HIT_LAYER) | (1u << BLOCKER_LAYER);
    static constexpr int OVERLAP_RESULTS = 5;
    static constexpr float CAMERA_DISTANCE_LIMIT = 10;
    static constexpr float GROUND_SURFACE_Y = -3;
    // Rows give times in milliseconds.
    static constexpr float MS_TO_SECONDS = 0.001f;
    static constexpr const char* ATTACK_COLLIDER = "AttackCollider";

    ~BaseFlyObject() override;

    engine::SceneObject* GetGameObject() override { return GetSceneObject(); }
    void ResetToDefault() override {}
    // The pool's disposal: the scene object goes for good.
    void ReleaseObject() override;

    virtual void Initialize(SkillBase* /*skill*/, const BulletTemplate* /*bulletTemplate*/) {}
    virtual void Fire() {}
    // True when it asks for its attack collider's overlap this frame.
    virtual bool UpdateByModule(const FlyFrame& /*frame*/) { return false; }
    // The colliders the overlap found (on the hit and blocker layers, triggers left out). The
    // module tells only those that found something, unless HearsEmptyOverlap.
    virtual void OnOverlap(std::span<engine::Collider2D* const> /*found*/) {}
    // Its kind acts on an overlap that found nothing too.
    bool HearsEmptyOverlap() const { return _hearsEmptyOverlap; }
    // A whole tick with its own overlap query, for a projectile ticked outside the module.
    void Tick(const FlyFrame& frame);

    EnumSideType GetSide() const { return _side; }
    // More than CAMERA_DISTANCE_LIMIT from the camera (in x-y; never without a camera) or at
    // least its row's range from where it was fired.
    bool IsOutOfReach(const FlyFrame& frame) const;
    // Only a Ground battle has a ground.
    bool IsBelowGroundSurface() const;
    // The attack collider's bounds meet the camera's view; always, without a camera.
    bool IsVisibleInCamera(const FlyFrame& frame) const;
    // Ends the projectile: off the module, parked in the pool (destroyed without one), reset.
    void SelfDestruct();

    engine::Collider2D* AttackCollider() const { return _attackCollider; }
    const BulletTemplate* GetBulletTemplate() const { return _bulletTemplate; }
    SkillBase* GetSkill() const { return _skill; }
    const std::vector<BaseRole*>& HittedTargets() const { return _hittedTarget; }
    bool IsFired() const { return _isFired; }
    bool IsDestoryed() const { return _isDestoryed; }
    bool IsInModule() const { return _isInModule; }
    // Seconds ticked since Fire, as of the current tick.
    double FlightTime() const { return _flightTime; }

    void OnDestroy() override;

protected:
    // The hit list's room is taken when the object is made, with the rest of it: a pooled
    // projectile's first flight, perhaps long after, must not allocate.
    BaseFlyObject();

    // What every kind's Initialize does first: an empty hit list, the attack collider, the skill
    // and the row, and the caster's side.
    void Bind(SkillBase* skill, const BulletTemplate* bulletTemplate);
    // What every kind's Fire does first: in flight, active, its clock at 0, its origin here.
    void Launch();
    // Starts a tick: the clock moves on by the frame. True when the projectile may go on; a
    // projectile whose caster is gone ends here, as its hits would have no one to report to.
    bool BeginTick(const FlyFrame& frame);
    // One frame's step along its heading (its right axis) at the row's speed, times `factor`.
    void StraightStep(float factor = 1);
    // The skill's hit effect and hit sound where the projectile is.
    void HitEffectHere() const;
    // The named child's collider, made query-only: a projectile's colliders only ask, nothing
    // looks for them. Null without one.
    engine::Collider2D* FindQueryCollider(const char* child) const;
    // A projectile hit on the collider's role (SkillHelper), showing the response or not.
    void HitCollider(engine::Collider2D* collider, bool showResponse);
    bool HitLimitReached() const;
    float MoveSpeed() const;
    static bool IsBlocker(const engine::Collider2D* collider);
    // Found by an earlier query this frame and still live: a hit earlier in the frame may have
    // taken its role away since.
    static bool IsLive(const engine::Collider2D* collider);
    // Its own overlap query into the fixed array.
    std::span<engine::Collider2D* const> OverlapNow(engine::Collider2D* collider,
                                                    std::span<engine::Collider2D*> into);

    engine::Collider2D* _attackCollider = nullptr;
    const BulletTemplate* _bulletTemplate = nullptr;
    std::vector<BaseRole*> _hittedTarget;
    bool _isFired = false;
    engine::Vector2 _originPosition;
    // Clock reading of the moment it was fired; always 0 on its own clock.
    double _fireTimeStamp = 0;
    SkillBase* _skill = nullptr;
    bool _isDestoryed = false;
    bool _hearsEmptyOverlap = false;

private:
    friend class BulletModule;
    // The hit list's room, kept over the object's uses.
    static constexpr size_t RESERVED_HITS = 32;

    EnumSideType _side = EnumSideType::Undefined;
    // The caster, when it is a scene component: its skill lives only as long as it does.
    engine::Ref<engine::Object> _casterLife;
    bool _casterIsObject = false;
    bool _isInModule = false;
    // Its places in the module's list and in the frame's overlap batch, so leaving is O(1).
    int _moduleSlot = -1;
    int _askSlot = -1;
    double _flightTime = 0;
    double _clock = 0; // the next tick's reading
};
