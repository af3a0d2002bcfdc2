#pragma once
#include "engine/core/Vector.h"

// "Tran": position (local to the parent for scene layers and layer objects, world for spawn
// points and wave triggers), local scale, and local rotation as Euler angles in degrees.
struct TransformData {
    engine::Vector3 position;
    engine::Vector3 scale = engine::Vector3::One();
    engine::Vector3 eulerAngles;

    bool operator==(const TransformData&) const = default;
};
