#pragma once
#include <nlohmann/json.hpp>

#include "battle/control/levelfile/JsonRawData.h"
#include "battle/control/levelfile/WaveData.h"
#include "engine/core/Problem.h"

// Reads and writes one wave of any kind, by the kind's row in WaveKind. A "W_Ty" that is no
// wave kind is refused, naming it.
class WaveJson {
public:
    using Data = WaveData;
    static engine::Result<WaveData> Read(const JsonRawData& rawData);
    static nlohmann::ordered_json Write(const WaveData& wave);
};
