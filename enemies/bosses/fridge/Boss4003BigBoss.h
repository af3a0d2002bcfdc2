#pragma once
#include <vector>

#include "enemies/base/SiblingBossEntity.h"
#include "engine/core/Ref.h"
#include "framework/core/ClassKey.h"

class Boss4003Controller;

// The fridge boss's fighter, the part the player shoots: close combat circling the player,
// feeding runs from its post, and an extra attack below 80 %. Its hits go to the controller's
// health pool.
class Boss4003BigBoss : public SiblingBossEntity {
public:
    GAME_TYPE_KEY(Boss4003BigBoss);
    static constexpr size_t COMBAT_SKILL = 0;
    static constexpr size_t FEED_SKILL = 1;
    static constexpr size_t EXTRA_SKILL = 2;
    static constexpr int SKILL_FIELDS = 3;
    static constexpr int PHASE1_IDLE_ANIMATION = 8;
    static constexpr int PHASE2_IDLE_ANIMATION = 9;
    static constexpr float EXTRA_SKILL_RATIO = 0.8f;
    static constexpr float POST_REACHED = 0.5f;
    static constexpr float FEED_POST_REACHED = 0.25f;
    // The orbit's distance swings between these at RADIUS_SPEED units per second, and its
    // angle between -ORBIT_ANGLE and ORBIT_ANGLE radians.
    static constexpr float MIN_RADIUS = 2.5f;
    static constexpr float MAX_RADIUS = 5;
    static constexpr float RADIUS_SPEED = 2;
    static constexpr float ORBIT_ANGLE = 1.5f;
    static constexpr float ORBIT_SCALE = 0.6f;
    static constexpr const char* DAMAGED_SKIN = "Damaged";

    void ReadFields(const engine::FieldReader& fields) override;
    void Initialize() override;
    void UpdateByModule() override;
    void GetDamage(DamageResult damageResult) override;
    void AddOnBuff(int buffID) override { AddBuff(buffID); }
    void AI() override;
    void BindController(SiblingBossController* controller) override;
    // The death cut-scene of its row.
    void PlayDead();

    // ISkillCaster
    void ReceiveDamageInfo(DamageResult damageResult) override;
    void SkillAnimationComplete() override;
    const std::vector<engine::Transform*>& GetShootPoint() override { return _noShootPoints; }

    void MoveAroundPlayer();
    void StraightMovingInAir(engine::Vector3 target);
    Boss4003Controller* Controller4003() const { return _controller.Get(); }
    float RoundRadius() const { return _roundRadius; }
    float RotateDirection() const { return _rotateDirection; }
    float MoveDirection() const { return _moveDirection; }
    bool FeedSkillNext() const { return _feedSkill; }
    bool IsFlippedAxisX() const { return _isFlippedAxisX; }
    bool IsFlippedAxisY() const { return _isFlippedAxisY; }
    bool IsDamagedSkin() const { return _isDamagedSkin; }

    float CombatMovementConst = 0.3f;

private:
    bool IsSkillActive(size_t index) const;

    engine::Ref<Boss4003Controller> _controller;
    std::vector<engine::Transform*> _noShootPoints;
    bool _isFlippedAxisX = false;
    bool _isFlippedAxisY = false;
    float _roundRadius = MAX_RADIUS;
    float _rotateDirection = 1;
    float _moveDirection = -1;
    bool _feedSkill = true;
    bool _isDamagedSkin = false;
};
