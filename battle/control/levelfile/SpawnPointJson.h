#pragma once
#include <nlohmann/json.hpp>

#include "battle/control/levelfile/JsonRawData.h"
#include "battle/control/levelfile/SpawnPointData.h"
#include "engine/core/Problem.h"

// Reads and writes one spawn point: {"S_GUID", "Tran", "SE_ID", "S_De", "L_Prop"}.
class SpawnPointJson {
public:
    using Data = SpawnPointData;
    static engine::Result<SpawnPointData> Read(const JsonRawData& rawData);
    static nlohmann::ordered_json Write(const SpawnPointData& spawnPoint);
};
