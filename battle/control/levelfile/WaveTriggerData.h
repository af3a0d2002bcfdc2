#pragma once
#include "battle/control/levelfile/TransformData.h"

// "W_Tri" of a ground wave: where the player starts the wave (world coordinates).
struct WaveTriggerData {
    TransformData transform;

    bool operator==(const WaveTriggerData&) const = default;
};
