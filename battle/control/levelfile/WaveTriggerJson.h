#pragma once
#include <nlohmann/json.hpp>

#include "battle/control/levelfile/JsonRawData.h"
#include "battle/control/levelfile/WaveTriggerData.h"
#include "engine/core/Problem.h"

// Reads and writes a ground wave's trigger: {"Tran"}.
class WaveTriggerJson {
public:
    using Data = WaveTriggerData;
    static engine::Result<WaveTriggerData> Read(const JsonRawData& rawData);
    static nlohmann::ordered_json Write(const WaveTriggerData& trigger);
};
