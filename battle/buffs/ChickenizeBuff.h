#pragma once
#include "battle/buffs/BuffBase.h"

// Turns a normal enemy into a chicken once: the chicken stands in for it, apart from the waves.
class ChickenizeBuff : public BuffBase {
public:
    GAME_BUFF_CLASS(ChickenizeBuff);
    // Ground walkers at or below this height get the ground chicken.
    static constexpr float GROUND_HEIGHT = -2.0f;

    using BuffBase::BuffBase;
    EnumBuffType BuffType() const override { return EnumBuffType::Chickenize; }
    void ReadParams(BuffParams& params) override;
    void Refresh() override;
    void Active() override;
    bool IsTransformed() const { return _isTransformed; }

private:
    int _enemyID = 0;
    int _groundEnemyID = 0;
    bool _isTransformed = false;
};
