#pragma once
#include "battle/buffs/BuffBase.h"

// Each application heals the owner, up to its health limit.
class RecoveryBuff : public BuffBase {
public:
    GAME_BUFF_CLASS(RecoveryBuff);
    using BuffBase::BuffBase;
    EnumBuffType BuffType() const override { return EnumBuffType::Recovery; }
    void ReadParams(BuffParams& params) override;
    void Refresh() override;
    void Active() override;

private:
    int _amount = 0;
};
