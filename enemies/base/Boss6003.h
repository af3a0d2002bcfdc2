#pragma once
#include "enemies/base/BossBase.h"

// A boss that never fights: it only stands, takes hits and dies, so that a wave holding it can
// still be cleared.
class Boss6003 : public BossBase {
public:
    GAME_TYPE_KEY(Boss6003);
    // The base step, a look and a health from its row; no skills, buffs or cut-scenes of its own.
    void Initialize() override;
    void Deinitialize() override { BaseEnemy::Deinitialize(); }
    // Its animation only: it has no AI.
    void UpdateByModule() override;
    // It never attacks: nothing to strike or shoot with.
    engine::Collider2D* GetAttackCollider() override { return nullptr; }
    const std::vector<engine::Transform*>& GetShootPoint() override { return _noShootPoints; }

private:
    std::vector<engine::Transform*> _noShootPoints;
};
