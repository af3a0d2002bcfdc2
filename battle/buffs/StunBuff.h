#pragma once
#include "battle/buffs/BuffBase.h"

// Marker: the player can neither move nor turn while stunned. Stunning again does not restart
// the stun, so its Refresh does nothing at all.
class StunBuff : public BuffBase {
public:
    GAME_BUFF_CLASS(StunBuff);
    using BuffBase::BuffBase;
    EnumBuffType BuffType() const override { return EnumBuffType::Stun; }
    void Refresh() override {}
};
