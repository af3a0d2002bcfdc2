#pragma once
#include <nlohmann/json.hpp>

#include "battle/control/levelfile/JsonRawData.h"
#include "battle/control/levelfile/SceneLayerData.h"
#include "engine/core/Problem.h"

// Reads and writes one scene layer of any kind. Read: "Cl" picks the kind (an unknown one is
// refused), "C_Na" is optional. Written: "C_Na", "Cl", "Tran", "P_Eff", then "AP_Eff" for the
// automatic kinds, then "I_Hor", "I_Ver", "S_Ren" for the sprite kinds or "LO_List".
class SceneLayerJson {
public:
    using Data = SceneLayerData;
    static engine::Result<SceneLayerData> Read(const JsonRawData& rawData);
    static nlohmann::ordered_json Write(const SceneLayerData& layer);
};
