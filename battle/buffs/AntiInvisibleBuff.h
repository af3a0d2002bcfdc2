#pragma once
#include "battle/buffs/BuffBase.h"

// Marker: cancels invisibility, for hits, targeting and the invisible buff itself.
class AntiInvisibleBuff : public BuffBase {
public:
    GAME_BUFF_CLASS(AntiInvisibleBuff);
    using BuffBase::BuffBase;
    EnumBuffType BuffType() const override { return EnumBuffType::AntiInvisible; }
};
