#pragma once
#include <algorithm>

#include "engine/core/Vector.h"

namespace engine {

// Axis-aligned box in world units; the world bounds of a collider.
struct Bounds {
    Vector2 Min;
    Vector2 Max;

    static constexpr Bounds FromCenter(Vector2 center, Vector2 extents) {
        return {center - extents, center + extents};
    }
    constexpr Vector2 Center() const { return (Min + Max) * 0.5f; }
    constexpr Vector2 Size() const { return Max - Min; }
    constexpr Vector2 Extents() const { return (Max - Min) * 0.5f; }
    // Touching edges count as intersecting, as they do for the shape tests.
    constexpr bool Intersects(const Bounds& o) const {
        return Min.x <= o.Max.x && o.Min.x <= Max.x && Min.y <= o.Max.y && o.Min.y <= Max.y;
    }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y;
    }
    void Encapsulate(const Bounds& o) {
        Min = {std::min(Min.x, o.Min.x), std::min(Min.y, o.Min.y)};
        Max = {std::max(Max.x, o.Max.x), std::max(Max.y, o.Max.y)};
    }
    void Expand(float amount) {
        Min -= Vector2{amount, amount};
        Max += Vector2{amount, amount};
    }
};

} // namespace engine
