#pragma once
#include <cstdint>
#include <optional>

#include "engine/anim/TweenTypes.h"
#include "engine/core/Vector.h"

namespace engine {

// How a shake swings. The defaults are a fading shake of ten swings a second with fully random
// directions; name only what differs, e.g. {.strength = Vector3{0.25f, 0.25f, 0.25f}, .vibrato = 25}.
struct ShakeOptions {
    // Largest swing on each axis: units for position and scale, degrees for rotation. Unset, it is
    // 1 on every axis for position and scale and 90 degrees for rotation.
    std::optional<Vector3> strength = std::nullopt;
    int vibrato = 10;      // swings per second (at least 1)
    float randomness = 90; // degrees of jitter of each swing's direction (0..180)
    bool fadeOut = true;   // swings shrink linearly towards the end
    EnumShakeRandomness mode = EnumShakeRandomness::Full;
    uint32_t seed = 0; // 0 draws from the manager's shake stream; any other seed repeats one path
};

} // namespace engine
