/*
 * Cuts an outline into convex pieces, working only on its arguments and a local copy of the
 * points. The signed area rejects flat outlines and tells the winding, which is made
 * counter-clockwise because the later cross product tests depend on it. A convex outline within
 * the vertex limit stays whole; another is clipped into triangles.
 */
#include "engine/physics/PolygonPartition.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"

namespace engine {

namespace {

// Compared with the outline's area and also with Cross, which gives twice a triangle's area.
constexpr float AREA_EPSILON = 1e-9f;

// Positive when o, a, b turn left: (0,0), (1,0), (0,1) gives 1, twice the triangle's area.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Expects a, b, c counter-clockwise. A point on an edge counts as outside, so it does not stop an
// ear from being cut.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) > 0 && Cross(b, c, p) > 0 && Cross(c, a, p) > 0;
}

} // namespace

float PolygonPartition::SignedArea(const std::vector<Vector2>& points) {
    // Summed in double, as large products that nearly cancel would lose the area in float. The
    // unit square gives 1 counter-clockwise and -1 clockwise.
    double area = 0;
    for (size_t i = 0, n = points.size(); i < n; ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % n];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(area * 0.5);
}

bool PolygonPartition::IsConvex(const std::vector<Vector2>& ccw) {
    const size_t n = ccw.size();
    // Only a right turn fails; points in a straight line give 0 and pass.
    for (size_t i = 0; i < n; ++i)
        if (Cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < 0)
            return false;
    return true;
}

Result<PolygonPartition::Pieces> PolygonPartition::Split(const std::vector<Vector2>& points,
                                                         int maxConvexVertices) {
    ENGINE_ASSERT(maxConvexVertices >= 3, "a convex piece needs room for a triangle");
    Pieces out;
    if (points.size() < 3)
        return Problem("a polygon needs at least 3 points");
    const float area = SignedArea(points);
    if (std::fabs(area) < AREA_EPSILON)
        return Problem("the polygon has no area");
    std::vector<Vector2> ring(points);
    if (area < 0)
        std::reverse(ring.begin(), ring.end());

    if (static_cast<int>(ring.size()) <= maxConvexVertices && IsConvex(ring)) {
        out.vertices = ring;
        out.counts.push_back(static_cast<int>(ring.size()));
        return out;
    }

    // Ear clipping: cut off a convex corner with no other point inside, until a triangle is left.
    while (ring.size() > 3) {
        const size_t n = ring.size();
        bool cut = false;
        for (size_t i = 0; i < n && !cut; ++i) {
            const Vector2 a = ring[(i + n - 1) % n];
            const Vector2 b = ring[i];
            const Vector2 c = ring[(i + 1) % n];
            const float corner = Cross(a, b, c);
            // Only reflex corners are passed over. A straight corner goes on, so that its vertex
            // can be removed.
            if (corner < 0)
                continue;
            bool empty = true;
            for (size_t k = 0; k < n && empty; ++k) {
                if (k == i || k == (i + n - 1) % n || k == (i + 1) % n)
                    continue;
                const Vector2 p = ring[k];
                if (p == a || p == b || p == c)
                    continue;
                if (InTriangle(p, a, b, c))
                    empty = false;
            }
            if (!empty)
                continue;
            // A corner with almost no area loses its vertex but adds no piece: (0,0), (1,0), (2,0)
            // gives 0, and (1,0) just goes.
            if (corner > AREA_EPSILON) {
                out.vertices.insert(out.vertices.end(), {a, b, c});
                out.counts.push_back(3);
            }
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        if (!cut)
            return Problem("the polygon's outline crosses itself");
    }
    if (Cross(ring[0], ring[1], ring[2]) > AREA_EPSILON) {
        out.vertices.insert(out.vertices.end(), ring.begin(), ring.end());
        out.counts.push_back(3);
    }
    return out;
}

} // namespace engine
