#pragma once
#include "battle/buffs/BuffBase.h"

// Each application calls the level's back-up wave.
class SummonWZBuff : public BuffBase {
public:
    GAME_BUFF_CLASS(SummonWZBuff);
    using BuffBase::BuffBase;
    EnumBuffType BuffType() const override { return EnumBuffType::SummonWaveZero; }
    void Refresh() override;
    void Active() override;
};
