#pragma once
#include <vector>

#include "battle/control/levelfile/WaveData.h"

// "B_Lay": the battle type and the waves in file order ("Idx" orders them for play).
struct BattleLayerData {
    int battleType = 0; // EnumBattleType: 1 Air, 2 Ground
    std::vector<WaveData> waves;

    bool operator==(const BattleLayerData&) const = default;
};
