#pragma once
#include "enemies/base/BossBase.h"

// A boss that does nothing: no stats, so it reads as dead and never fights.
class Boss6003 : public BossBase {
public:
    GAME_TYPE_KEY(Boss6003);
    void Initialize() override { BossBase::Initialize(); }
    void Deinitialize() override { BaseEnemy::Deinitialize(); }
    // Being dead from the start, it leaves at its first frame, so that its wave can end.
    void UpdateByModule() override;
    void GetDamage(DamageResult damageResult) override { BaseEnemy::GetDamage(damageResult); }
    // It never attacks: no collider to give.
    engine::Collider2D* GetAttackCollider() override { return nullptr; }

private:
    bool _hasLeft = false;
};
