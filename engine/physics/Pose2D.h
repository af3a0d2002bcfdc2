#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

// The 2D part of a transform's world placement: p' = Origin + AxisX * p.x + AxisY * p.y.
// The axes carry rotation and lossy scale; a flip shows as a negative determinant.
struct Pose2D {
    Vector2 Origin;
    Vector2 AxisX{1, 0};
    Vector2 AxisY{0, 1};
    float Depth = 0;
    float MaxScale = 1;

    static Pose2D FromTransform(const Transform& t) { return FromWorld(t.Position(), t.Rotation(), t.LossyScale()); }
    static Pose2D FromWorld(Vector3 p, Quaternion q, Vector3 s) {
        Pose2D pose;
        pose.Origin = p.XY();
        pose.Depth = p.z;
        // The first two columns of the rotation matrix, scaled.
        pose.AxisX = Vector2{1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z)} * s.x;
        pose.AxisY = Vector2{2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)} * s.y;
        pose.MaxScale = std::max(std::fabs(s.x), std::fabs(s.y));
        return pose;
    }
    constexpr Vector2 Apply(Vector2 local) const { return Origin + AxisX * local.x + AxisY * local.y; }
    constexpr float Determinant() const { return AxisX.x * AxisY.y - AxisX.y * AxisY.x; }
};

} // namespace engine
