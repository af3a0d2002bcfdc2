/*
 * Keeps an orbiting boss's state as two separate values, a phase for what it is doing now and a
 * status for how badly it is hurt. Tuning values are public members with working defaults, and
 * ReadFields takes a reader for them. The running state is private and is shown only through const
 * accessors, so outside code can watch the fight but not steer it.
 */
#pragma once
#include <vector>

#include "enemies/base/BossBase.h"
#include "engine/anim/Tween.h"
#include "engine/core/Vector.h"

namespace engine {
class FieldReader;
}

// A boss that circles the player, turning its sense of rotation round at a fixed interval. It
// grows fiercer in four health states: unhurt it only circles, damaged it fires its first
// attack, heavily damaged its second, and crazed it alternates a close charge with a dash from
// the edge of the screen.
class Boss5003 : public BossBase {
public:
    GAME_TYPE_KEY(Boss5003);

    // The same type serves for the current phase and for the remembered crazed skill, so a new
    // value affects both uses.
    enum class Boss5003Phase {
        Undefined = 0,
        Normal = 1,
        CloseCombat = 2,
        MoveOut = 3,
        WaitToDash = 4,
        Dash = 5,
        DashFailed = 6,
    };
    // The values rise as health falls. Undefined is what the field holds before a status has been
    // assigned.
    enum class Boss5003Status {
        Undefined = 0,
        Healthy = 1,
        Damaged = 2,
        HeavilyDamaged = 3,
        Crazy = 4,
    };
    // Skill positions in the row.
    static constexpr int SKILL_DAMAGED = 0;
    static constexpr int SKILL_HEAVILY_DAMAGED = 1;
    static constexpr int SKILL_CHARGE = 2;
    static constexpr int SKILL_DASH = 3;
    static constexpr int SKILL_FIELDS = 4;
    // The orbit's speed constant: fixed, so the lap time does not follow the move speed.
    static constexpr float ORBIT_K = 900;
    static constexpr float FACE_OFFSET = -180;
    static constexpr float TURN_DIVISOR = 0.1f;
    static constexpr float RADIUS_TWEEN_SECONDS = 1;
    static constexpr float MOVE_OUT_ARRIVAL = 0.5f;
    static constexpr float WAIT_TO_DASH_SECONDS = 2;
    static constexpr float DASH_FAILED_SECONDS = 3;
    // A squared distance: 1e-10 stands for 0.00001 units, so it must be compared with a squared
    // length, not a plain one.
    static constexpr float AT_ENTRY_SQUARED = 1e-10f;
    // The three ratios are shares of full health and must stay in falling order. With 1000 health
    // they lie at 900, 500 and 300.
    static constexpr float DAMAGED_RATIO = 0.9f;
    static constexpr float HEAVILY_DAMAGED_RATIO = 0.5f;
    static constexpr float CRAZY_RATIO = 0.3f;

    // Empty by default, so the size has to be checked before an entry is picked.
    std::vector<engine::Vector3> DashPosition;
    float ReverseTime = 4;
    float CloseRingRadius = 1.6f;
    float MiddleRingRadius = 3.5f;
    float FarRingRadius = 5;
    float DashSpeed = 8;
    float CombatMovementConst = 1;

    Boss5003();

    void ReadFields(const engine::FieldReader& fields) override;
    void Initialize() override;
    void Deinitialize() override;
    void GetDamage(DamageResult damageResult) override;
    // Hands the id on unfiltered, zero included. A caller for whom 0 means no buff has to test for
    // it first.
    void AddOnBuff(int buffID) override { AddBuff(buffID); }
    void AI() override;

    void ReceiveDamageInfo(DamageResult damageResult) override;
    void SkillAnimationComplete() override;

    Boss5003Phase CurrentPhase() const { return _currentPhase; }
    Boss5003Status CurrentStatus() const { return _currentStatus; }
    Boss5003Phase LastCrazySkill() const { return _lastCrazySkill; }
    float RoundRadius() const { return _roundRadius; }
    float MoveDirection() const { return _moveDirection; }
    bool MoveWise() const { return _moveWise; }
    float ReverseCountDown() const { return _reverseCountDown; }
    float ElapsedTime() const { return _elapsedTime; }
    engine::Vector3 PreparePos() const { return _preparePos; }
    // Asks the tween itself, so there is no separate flag to keep in step with it.
    bool IsRadiusTweening() const { return _radiusTweener.IsActive(); }
    bool IsFlippedAxisX() const { return _isFlippedAxisX; }
    bool IsFlippedAxisY() const { return _isFlippedAxisY; }

private:
    void CountingReverse(float deltaTime);
    void MoveAroundPlayer();
    float RoundRadiusCalculate(float radius);
    void StartRadiusTween(float to);
    void KillRadiusTween();
    void CrazyStep();
    void ArriveAtDashStart();
    void SetMoveSpeed(float speed);
    engine::Vector3 PlayerEntityPosition() const;
    bool UseSkillWhenAvailable(int index);
    bool IsSkillActive(int index) const;
    void Terminate(int index);
    void StepStatus(float ratio);
    void ShowSkin(const char* skin);

    // A raw pointer that is null until assigned and does not keep its target alive.
    engine::Transform* _skeletonTransform = nullptr;
    bool _isFlippedAxisX = false;
    bool _isFlippedAxisY = false;
    float _roundRadius = 0;
    float _elapsedTime = 0;
    float _reverseCountDown = 0;
    // Held by value, so the tween object lives exactly as long as the boss.
    engine::Tween _radiusTweener;
    Boss5003Phase _currentPhase = Boss5003Phase::Undefined;
    Boss5003Status _currentStatus = Boss5003Status::Undefined;
    float _moveDirection = 1;
    Boss5003Phase _lastCrazySkill = Boss5003Phase::Undefined;
    engine::Vector3 _preparePos;
    bool _moveWise = false;
};
