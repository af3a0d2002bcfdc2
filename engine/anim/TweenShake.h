#pragma once
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

class TweenNode;

// The path of a shake: offsets at evenly spaced points, starting and ending at rest, each
// swing roughly opposite the last and (with fade-out) shrinking linearly towards the end.
class TweenShake {
public:
    static constexpr int MAX_POINTS = 256;

    // Fills node.shakePoints from its strength, vibrato (swings per second), randomness (degrees
    // of jitter on each swing's direction), fade-out and mode, drawing from a generator seeded
    // with node.seed, or from the manager's shake stream when the seed is 0.
    static void Build(TweenNode& node);
    // Offset at a fraction 0..1 of the shake, moving linearly between points.
    static Vector3 Evaluate(const std::vector<Vector3>& points, float fraction);
};

} // namespace engine
