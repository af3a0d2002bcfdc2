#pragma once
#include "battle/world/EnumLoot.h"

// One entry of a spawn point's loot, granted when its enemy is killed.
struct LootProperty {
    EnumLoot LootDefine = EnumLoot::Undefined;
    int LootAmount = 0;
};
