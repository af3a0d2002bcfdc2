#pragma once
#include <cmath>

#include "engine/physics/ColliderShape.h"

namespace engine::detail {

// What the narrow phase and the depth filter read about a proxy, kept beside the broad
// phase so testing a candidate never touches the collider. Circles and rectangles are held as
// one form, a rounded rectangle (the points within `radius` of the rectangle of half sizes
// `half` along `axisX` and its perpendicular), so a circle tests either without a branch; any
// other shape is tested from its shape copy `shape`, which every non-circle has.
struct ProxyBody {
    Vector2 center;
    Vector2 axisX{1, 0};
    Vector2 half;
    float radius = 0;
    float depth = 0;
    const ColliderShape* shape = nullptr;
    bool rounded = false; // center, axisX, half and radius describe it exactly

    bool operator==(const ProxyBody&) const = default;

    static ProxyBody Circle(Vector2 center, float radius, float depth) {
        ProxyBody body;
        body.center = center;
        body.radius = radius;
        body.depth = depth;
        body.rounded = true;
        return body;
    }
    static ProxyBody Of(const ColliderShape& shape, const ColliderShape* copy, float depth) {
        if (shape.Kind() == ColliderShape::EnumShapeKind::Circle)
            return Circle(shape.CircleCenter(), shape.CircleRadius(), depth);
        ProxyBody body;
        body.depth = depth;
        body.shape = copy;
        if (shape.IsBox()) {
            const ColliderShape::Box& box = shape.GetBox();
            body.center = box.center;
            body.axisX = box.axisX;
            body.half = box.half;
            body.rounded = true;
        }
        return body;
    }
    bool IsCircle() const { return rounded && !shape; }
    // Exact for a rounded body; touching counts. Without branches: the outcomes are unpredictable.
    bool TouchesCircle(Vector2 c, float r) const {
        const Vector2 d = c - center;
        const float ex = Positive(std::fabs(d.x * axisX.x + d.y * axisX.y) - half.x);
        const float ey = Positive(std::fabs(d.y * axisX.x - d.x * axisX.y) - half.y);
        const float reach = r + radius;
        return ex * ex + ey * ey <= reach * reach;
    }
    // Exact for any body, as its rounded form or its shape copy.
    bool MeetsCircle(Vector2 c, float r) const {
        return rounded ? TouchesCircle(c, r) : shape->OverlapsCircle(c, r);
    }
    // max(e, 0), keeping a NaN (so an overflowed test fails), in one max instruction, not a branch.
    static float Positive(float e) { return 0.0f > e ? 0.0f : e; }
    // Touching counts, as for ColliderShape::Overlaps.
    bool Overlaps(const ColliderShape& other) const {
        if (rounded && other.Kind() == ColliderShape::EnumShapeKind::Circle) // the common case, kept inline
            return TouchesCircle(other.CircleCenter(), other.CircleRadius());
        if (IsCircle())
            return other.OverlapsCircle(center, radius);
        return other.Overlaps(*shape);
    }
    static bool Touch(const ProxyBody& a, const ProxyBody& b) {
        if (a.IsCircle())
            return b.MeetsCircle(a.center, a.radius);
        if (b.IsCircle())
            return a.MeetsCircle(b.center, b.radius);
        return a.shape->Overlaps(*b.shape);
    }
};

} // namespace engine::detail
