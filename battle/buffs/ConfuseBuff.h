#pragma once
#include "battle/buffs/BuffBase.h"

// Marker: a confused enemy attacks the other enemies.
class ConfuseBuff : public BuffBase {
public:
    GAME_BUFF_CLASS(ConfuseBuff);
    using BuffBase::BuffBase;
    EnumBuffType BuffType() const override { return EnumBuffType::Confused; }
};
