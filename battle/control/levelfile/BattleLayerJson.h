#pragma once
#include <nlohmann/json.hpp>

#include "battle/control/levelfile/BattleLayerData.h"
#include "battle/control/levelfile/JsonRawData.h"
#include "engine/core/Problem.h"

// Reads and writes "B_Lay": {"B_Ty", "E_Cou", "0", ...}, every key required; a count of 0 or
// less holds no wave.
class BattleLayerJson {
public:
    using Data = BattleLayerData;
    static engine::Result<BattleLayerData> Read(const JsonRawData& rawData);
    static nlohmann::ordered_json Write(const BattleLayerData& battleLayer);
};
