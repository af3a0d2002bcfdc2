#pragma once
#include "battle/buffs/BuffBase.h"

// Marker: the player ignores hits while it holds one.
class ImmortalBuff : public BuffBase {
public:
    GAME_BUFF_CLASS(ImmortalBuff);
    using BuffBase::BuffBase;
    EnumBuffType BuffType() const override { return EnumBuffType::Immortal; }
};
