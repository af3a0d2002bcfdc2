#pragma once
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace engine {

// A 2D affine map: p -> [A B; C D] p + (X, Y).
struct SkeletonAffine {
    float A = 1, B = 0, C = 0, D = 1, X = 0, Y = 0;

    Vector2 Apply(Vector2 p) const { return {A * p.x + B * p.y + X, C * p.x + D * p.y + Y}; }
    // The map of this after other (other applied first).
    SkeletonAffine operator*(const SkeletonAffine& o) const {
        return {A * o.A + B * o.C, A * o.B + B * o.D,     C * o.A + D * o.C,
                C * o.B + D * o.D, A * o.X + B * o.Y + X, C * o.X + D * o.Y + Y};
    }
    // The scene transform seen in the view plane, including mirroring by rotations about y.
    static SkeletonAffine FromTransform(const Transform& t) {
        Vector3 o = t.TransformPoint({0, 0, 0});
        Vector3 ax = t.TransformPoint({1, 0, 0}) - o;
        Vector3 ay = t.TransformPoint({0, 1, 0}) - o;
        return {ax.x, ay.x, ax.y, ay.y, o.x, o.y};
    }
};

} // namespace engine
