#pragma once
#include <vector>

#include "enemies/base/BossBase.h"
#include "engine/anim/Tween.h"
#include "engine/core/Vector.h"

namespace engine {
class FieldReader;
class SceneObject;
} // namespace engine

// A ground boss that kicks by series of jumps onto the player and, once hurt, leaps to a fixed
// place, sinks out of reach while its summoning skill runs and comes back. Crazed, its series
// are longer and its summoning lasts longer. Every move is a tween sequence it steps itself.
class Boss4006 : public BossBase {
public:
    GAME_TYPE_KEY(Boss4006);

    enum class Boss4006Phase {
        Undefined = 0,
        Idle = 1,
        Jumping = 2,
        Raining = 3,
        Rest = 4,
    };
    enum class Boss4006Status {
        Undefined = 0,
        Healthy = 1,
        Damaged = 2,
        Crazy = 3,
    };
    // Skill positions in the row.
    static constexpr int SKILL_KICK = 0;
    static constexpr int SKILL_SUMMON_DAMAGED = 1;
    static constexpr int SKILL_SUMMON_CRAZY = 2;
    static constexpr int SKILL_FIELDS = 3;
    // Animation rows of its own besides the row's.
    static constexpr int ANIMATION_KICK = 30804;
    static constexpr int ANIMATION_SINK = 30805;
    static constexpr int ANIMATION_LEAP = 30806;
    static constexpr int ANIMATION_LAND = 30807;
    static constexpr int ANIMATION_SUMMON = 30809;
    static constexpr int ANIMATION_HANG = 30810;
    // Seconds of the fixed steps.
    static constexpr float CROUCH_SECONDS = 1.33f;
    static constexpr float HANG_SECONDS = 1;
    static constexpr float LAND_SECONDS = 0.8f;
    static constexpr float NEXT_JUMP_DELAY = 2;
    static constexpr float SUMMON_MOVE_SECONDS = 0.5f;
    static constexpr float SUMMON_EXTRA_SECONDS = 2;
    static constexpr float DAMAGED_SUMMON_SECONDS = 2;
    static constexpr float CRAZY_SUMMON_SECONDS = 4;
    static constexpr float GROUND_Y = -2.5f;
    static constexpr float SINK_DEPTH = 7.42f;
    static constexpr float RETURN_LIFT = 1;
    static constexpr float HIDDEN_SCALE = 0.4f;
    static constexpr float SKELETON_SCALE = 0.6f;
    static constexpr float FACING_SLACK = 1.5f;
    static constexpr float DAMAGED_RATIO = 0.95f;
    static constexpr float CRAZY_RATIO = 0.3f;

    void ReadFields(const engine::FieldReader& fields) override;
    void Initialize() override;
    void Deinitialize() override;
    void GetDamage(DamageResult damageResult) override;
    void AI() override;

    // ISkillCaster: hits tell it nothing; its skills' animations end in the idle row.
    void ReceiveDamageInfo(DamageResult) override {}
    void SkillAnimationComplete() override;

    Boss4006Phase CurrentPhase() const { return _currentPhase; }
    Boss4006Status CurrentStatus() const { return _currentStatus; }
    int KickCount() const { return _kickCount; }
    int KickLimit() const { return _kickLimit; }
    bool IsJumping() const { return _jumping.IsActive(); }
    bool IsFlippedAxisX() const { return _isFlippedAxisX; }
    bool IsFlippedAxisY() const { return _isFlippedAxisY; }
    float ElapsedTime() const { return _elapsedTime; }
    engine::SceneObject* HitColliderObject(int index) const;
    // Half a jump's flight, up or down, from the kick skill's Duration.
    float JumpHalfSeconds() const;

    float _jumpHight = 3;
    int _normalKick = 2;
    int _crazyKick = 3;
    // The summon place, from where the boss first stands: a level can put its arena anywhere
    // along the road.
    engine::Vector3 _summonPosition{0, 4.92f, 0};

protected:
    void StepTweens(float deltaTime) override;
    bool ResetsRotationOnDeath() const override { return false; }

private:
    void FlipAxisXCheck();
    void JumpingSkill(float delay);
    void OnJumpComplete();
    void MovingToSummon(float seconds);
    void StartKickSeries(int limit);
    bool UseSkillWhenAvailable(int index);
    bool IsSkillActive(int index) const;
    void SetHitCollidersActive(bool active);
    void SetAttackColliderActive(bool active);
    bool IsAttackColliderActive() const;
    // From the kick to the landing the kick hurts whatever of the player it touches, once a jump:
    // the later jumps of a series do not use the skill again, so its own window cannot time it.
    void CheckKick();
    void StepStatus(float ratio);
    void KillSequence();

    engine::Transform* _skeletonTransform = nullptr;
    engine::SceneObject* _hitCollider1 = nullptr;
    engine::SceneObject* _hitCollider2 = nullptr;
    engine::Tween _jumping;
    int _kickCount = 0;
    // Where it stood when it came.
    engine::Vector3 _home;
    int _kickLimit = 0;
    Boss4006Phase _currentPhase = Boss4006Phase::Undefined;
    Boss4006Status _currentStatus = Boss4006Status::Undefined;
    bool _isFlippedAxisX = false;
    bool _isFlippedAxisY = false;
    float _elapsedTime = 0;
    bool _isKicking = false;
    std::vector<BaseRole*> _kickHits;
};
