/*
 * Builds a random zigzag of offsets for a shake and samples it by fraction. Even spacing lets
 * Evaluate find the segment from the fraction alone, with no stored times.
 */
#include "engine/anim/TweenShake.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TweenManager.h"
#include "engine/anim/TweenNode.h"
#include "engine/core/Random.h"

namespace engine {

void TweenShake::Build(TweenNode& node) {
    Random own(node.seed);
    Random& rng = node.seed != 0 ? own : TweenManager::Instance().ShakeRandom();
    int swings = static_cast<int>(static_cast<float>(node.vibrato) * node.duration);
    // A vibrato of 10 over 0.5 seconds gives 5 swings and 6 points. The lower limit keeps at least
    // one moving point between the two resting ends.
    swings = std::clamp(swings, 2, MAX_POINTS - 1);
    std::vector<Vector3>& points = node.shakePoints;
    points.clear();
    points.reserve(static_cast<size_t>(swings) + 1);
    points.push_back({});
    bool full = node.shakeMode != EnumShakeRandomness::Harmonic;
    float randomness = std::clamp(node.randomness, 0.0f, 180.0f);
    float angle = rng.Range(0.0f, 360.0f);
    for (int i = 1; i < swings; ++i) {
        if (i > 1)
            angle += 180 + rng.Range(-randomness, randomness);
        // With 5 swings the fade runs 0.8, 0.6, 0.4, 0.2 over the inner points.
        float fade = node.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1;
        float amplitude = full ? rng.Range(0.5f, 1.0f) : 1.0f;
        float radians = angle * DEG_TO_RAD;
        // The depth axis swings with the sign of the planar swing, so it too changes side.
        float depth = (i % 2 == 0 ? 1.0f : -1.0f) * (full ? rng.Range(0.5f, 1.0f) : 1.0f);
        Vector3 direction{std::cos(radians), std::sin(radians), depth};
        points.push_back(Vector3::Scale(node.shakeStrength, direction) * (fade * amplitude));
    }
    points.push_back({});
}

Vector3 TweenShake::Evaluate(const std::vector<Vector3>& points, float fraction) {
    if (points.size() < 2 || fraction <= 0 || fraction >= 1)
        return {};
    float position = fraction * static_cast<float>(points.size() - 1);
    // Capping the index keeps i + 1 valid if rounding lifts the position to the last point. With 6
    // points, fraction 0.5 gives position 2.5, halfway between points 2 and 3.
    size_t i = std::min(static_cast<size_t>(position), points.size() - 2);
    float u = position - static_cast<float>(i);
    return Vector3::Lerp(points[i], points[i + 1], u);
}

} // namespace engine
