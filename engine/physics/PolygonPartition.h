#pragma once
#include <vector>

#include "engine/core/Problem.h"
#include "engine/core/Vector.h"

namespace engine {

// Splits a simple polygon into convex pieces Box2D can test: the polygon itself when it is
// convex and small enough, otherwise triangles by ear clipping.
class PolygonPartition {
public:
    struct Pieces {
        std::vector<Vector2> vertices; // pieces one after another, each counter-clockwise
        std::vector<int> counts;       // vertices per piece
    };

    // The pieces, or why there are none: fewer than 3 points, no area, or a self-crossing outline.
    static Result<Pieces> Split(const std::vector<Vector2>& points, int maxConvexVertices);
    static float SignedArea(const std::vector<Vector2>& points);
    static bool IsConvex(const std::vector<Vector2>& ccwPoints);
};

} // namespace engine
