#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

#include "battle/control/levelfile/JsonRawData.h"
#include "battle/control/levelfile/LayerObjectData.h"
#include "engine/core/Problem.h"

// Reads and writes one element of "LO_List": {"C_Na", "Cl", "Tran", "R_Add"}.
class LayerObjectJson {
public:
    using Data = LayerObjectData;
    // Written, never read.
    static constexpr std::string_view CLASS_KEY = "BaseParallaxLayer";

    static engine::Result<LayerObjectData> Read(const JsonRawData& rawData);
    static nlohmann::ordered_json Write(const LayerObjectData& layerObject);
};
