#pragma once
#include <string>

#include "battle/control/levelfile/TransformData.h"

// One element of a layer's "LO_List": a scene object placed in an object layer.
struct LayerObjectData {
    std::string costumeName;     // name of its scene object
    TransformData transform;     // local to the layer
    std::string resourceAddress; // "SceneObject/" + the held object's name

    bool operator==(const LayerObjectData&) const = default;
};
