#pragma once
#include <vector>

#include "enemies/base/BossBase.h"
#include "engine/anim/Tween.h"
#include "engine/core/Vector.h"

namespace engine {
class FieldReader;
}

// A flying boss that circles the player. Above half health it fights at close range; from
// then on it summons, withdraws, takes aim and dashes at the player from an edge position,
// and after the dash (a hit, or one blocked by a shield) it summons again.
class MTB3 : public BossBase {
public:
    GAME_TYPE_KEY(MTB3);

    // The lower-case first value is the row data's own spelling.
    enum class MTB3Phase {
        undefined = 0,
        CloseCombat = 1,
        Summon = 2,
        Dash = 3,
        MoveToPrepare = 4,
        Prepare = 5,
        MoveOut = 6,
        DashSuccess = 7,
        DashFailed = 8,
    };
    // Skill positions in the row.
    static constexpr int SKILL_CLOSE_COMBAT = 0;
    static constexpr int SKILL_SUMMON = 1;
    static constexpr int SKILL_DASH = 2;
    static constexpr int SKILL_FIELDS = 3;
    static constexpr float TURN_DIVISOR = 1.3f;
    static constexpr float FACE_OFFSET = -90;
    static constexpr float RADIUS_TWEEN_SECONDS = 2;
    static constexpr float PREPARE_ARRIVAL = 1;
    static constexpr float MOVE_OUT_ARRIVAL = 0.5f;
    static constexpr float KNOCK_BACK = 3;
    static constexpr float SUMMON_RATIO = 0.5f;

    float CloseRingRadius = 2;
    float MiddleRingRadius = 3.5f;
    float FarRingRadius = 5;
    float PrepareTime = 1;
    float SummonSpeed = 2;
    float DashSpeed = 8;
    float DashSuccessTime = 2;
    float DashFailedTime = 1.5f;
    float CombatMovementConst = 4;
    std::vector<engine::Vector3> DashPosition;

    void ReadFields(const engine::FieldReader& fields) override;
    void Initialize() override;
    void Deinitialize() override;
    void GetDamage(DamageResult damageResult) override;
    void AddOnBuff(int buffID) override { AddBuff(buffID); }
    void AI() override;

    // ISkillCaster: no shoot points; its skills strike with the attack collider or cast buffs.
    const std::vector<engine::Transform*>& GetShootPoint() override { return _noShootPoints; }
    void ReceiveDamageInfo(DamageResult damageResult) override;
    void SkillAnimationComplete() override;

    MTB3Phase CurrentPhase() const { return _currentPhase; }
    float RoundRadius() const { return _roundRadius; }
    engine::Vector3 PreparePos() const { return _preparePos; }
    float ElapsedTime() const { return _elapsedTime; }
    bool IsRadiusTweening() const { return _radiusTweener.IsActive(); }
    bool IsFlippedAxisX() const { return _isFlippedAxisX; }

private:
    void MoveAroundPlayer();
    float RoundRadiusCalculate(float radius);
    // Starts the 2 s radius tween toward `to` unless one is running.
    void TweenRadiusTo(float to);
    void KillRadiusTween();
    void SetMoveSpeed(float speed);
    engine::Vector3 PlayerEntityPosition() const;
    bool UseSkillWhenAvailable(int index);
    void Terminate(int index);

    engine::Transform* _skeletonTransform = nullptr;
    std::vector<engine::Transform*> _noShootPoints;
    bool _isFlippedAxisX = false;
    bool _isFlippedAxisY = false;
    float _roundRadius = 0;
    engine::Vector3 _preparePos;
    float _elapsedTime = 0;
    engine::Tween _radiusTweener;
    MTB3Phase _currentPhase = MTB3Phase::undefined;
};
