#pragma once
#include <optional>

#include "battle/control/levelfile/BattleLayerData.h"
#include "battle/control/levelfile/SceneLayersData.h"

// A whole level file. Without scene layers the level has no scenery; without a battle layer
// it cannot be played.
struct LevelData {
    std::optional<SceneLayersData> sceneLayers;
    std::optional<BattleLayerData> battleLayer;

    bool operator==(const LevelData&) const = default;
};
