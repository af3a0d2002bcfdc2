#pragma once
#include <nlohmann/json.hpp>

#include "battle/control/levelfile/JsonRawData.h"
#include "battle/control/levelfile/SceneLayersData.h"
#include "engine/core/Problem.h"

// Reads and writes "S_Lay": an optional "E_Cou" (none builds no layer) and the layers under
// "0" to n-1, each optional (a missing index is skipped).
class SceneLayersJson {
public:
    using Data = SceneLayersData;
    static engine::Result<SceneLayersData> Read(const JsonRawData& rawData);
    static nlohmann::ordered_json Write(const SceneLayersData& layers);
};
