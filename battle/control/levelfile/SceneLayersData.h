#pragma once
#include <vector>

#include "battle/control/levelfile/SceneLayerData.h"

// "S_Lay": the layers present among "0" to elementCount-1, in index order. An index may be
// missing; the layers are built, and later updated, in this order.
struct SceneLayersData {
    struct Entry {
        int index = 0;
        SceneLayerData layer;
        bool operator==(const Entry&) const = default;
    };
    int elementCount = 0;
    std::vector<Entry> layers;

    bool operator==(const SceneLayersData&) const = default;
};
