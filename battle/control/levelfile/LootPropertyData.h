#pragma once

// One loot entry of a spawn point: a kind (EnumLoot: 1001 coin, 1002 diamond) and an amount.
struct LootPropertyData {
    int lootDefine = 0;
    int lootAmount = 0;

    bool operator==(const LootPropertyData&) const = default;
};
