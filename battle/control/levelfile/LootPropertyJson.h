#pragma once
#include <nlohmann/json.hpp>

#include "battle/control/levelfile/JsonRawData.h"
#include "battle/control/levelfile/LootPropertyData.h"
#include "engine/core/Problem.h"

// Reads and writes one loot entry of "L_Prop": {"L_Def", "L_Amo"}.
class LootPropertyJson {
public:
    using Data = LootPropertyData;
    static engine::Result<LootPropertyData> Read(const JsonRawData& rawData);
    static nlohmann::ordered_json Write(const LootPropertyData& property);
};
