#pragma once
#include "battle/buffs/BuffBase.h"
#include "engine/core/Vector.h"

// Each application spawns one back-up enemy at a fixed place and angle.
class SpawnerBuff : public BuffBase {
public:
    GAME_BUFF_CLASS(SpawnerBuff);
    using BuffBase::BuffBase;
    EnumBuffType BuffType() const override { return EnumBuffType::Spawner; }
    void ReadParams(BuffParams& params) override;
    void Refresh() override;
    void Active() override;

private:
    int _enemyID = 0;
    engine::Vector2 _position;
    float _angle = 0;
};
