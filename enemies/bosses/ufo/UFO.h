#pragma once
#include <vector>

#include "enemies/base/BossBase.h"
#include "engine/anim/Tween.h"
#include "engine/core/Vector.h"

namespace engine {
class FieldReader;
}

// A three-stage boss. It hovers and follows the player sideways, and in range it shows a
// warning and fires. Hurt enough, it crashes to the ground and fights there with jump attacks;
// hurt more, it becomes a tank that drives at the player, jumps and shoots.
class UFO : public BossBase {
public:
    GAME_TYPE_KEY(UFO);

    enum class EnumUFOPhase {
        Undefined = 0,
        Flying = 1,
        FlyWarning = 2,
        Falling = 3,
        GroundNormal = 4,
        // Never entered; it fights as GroundNormal.
        GroundStruggle = 5,
        Tank = 6,
    };
    // Skill positions in the row.
    static constexpr int SKILL1 = 0;       // flying attack
    static constexpr int SKILL2 = 1;       // ground jump attack
    static constexpr int SKILL3 = 2;       // tank jump attack; its duration times every jump
    static constexpr int SKILL4 = 3;       // tank attack
    static constexpr int SKILLFALLING = 4; // the crash
    static constexpr int SKILL_FIELDS = 5;
    // The ground it crashes onto and lands on after each jump.
    static constexpr float GROUND_Y = -1.5f;
    static constexpr float GROUND_JUMP_WAIT = 3;
    // Within this much of the player sideways (or its speed, when larger) it keeps its facing.
    static constexpr float FACING_SLACK = 3;

    void ReadFields(const engine::FieldReader& fields) override;
    void Initialize() override;
    void Deinitialize() override;
    void GetDamage(DamageResult damageResult) override;
    void AI() override;

    // ISkillCaster
    void SkillAnimationComplete() override { PlayIdle(); }
    int GetAttackValue() const override;

    EnumUFOPhase CurrentPhase() const { return _currentPhase; }
    float ElapsedTime() const { return _elapsedTime; }
    bool IsJumping() const { return _jumping.IsActive(); }
    bool IsFlippedAxisX() const { return _isFlippedAxisX; }
    // The seconds of each half of a jump.
    float JumpHalfSeconds() const;
    int StageIdle() const;
    int StageHurt() const;

private:
    void PlayIdle();
    void PlayHurt();
    void FlipAxisXCheck();
    void StraightMovingOnGround(engine::Vector3 target);
    void JumpingSkill();
    void ApplyStageSkin(const char* skin);
    bool IsSkillRunning(int index) const;
    bool IsSkillReady(int index) const;
    void Use(int index);
    void Terminate(int index);
    void KillJump();
    void StepTweens(float deltaTime) override;
    bool ResetsRotationOnDeath() const override { return false; }

    int _flyingIdle = 0;
    int _groundIdle = 0;
    int _tankIdle = 0;
    int _flyingHurt = 0;
    int _groundHurt = 0;
    int _tankHurt = 0;
    int _tankMoveAnimation = 0;
    float _flyWarningTime = 1;
    float _fallingSpeed = 3;
    float _jumpHight = 3;
    float _tankDistance = 4;
    float _stage2HpRatio = 0.66f;
    float _stage3HpRatio = 0.33f;
    bool _isFlippedAxisX = false;
    bool _isFlippedAxisY = false;

    engine::Transform* _skeletonTransform = nullptr;
    float _elapsedTime = 0;
    EnumUFOPhase _currentPhase = EnumUFOPhase::Undefined;
    engine::Tween _jumping;
};
