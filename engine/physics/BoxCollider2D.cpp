/*
 * Keeps a non-negative local size and turns it, with the collider's offset and pose, into a world
 * shape: an oriented box where possible, otherwise a four-corner polygon.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    _size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    ShapeChanged();
}

void BoxCollider2D::ReadFields(const FieldReader& fields) {
    Collider2D::ReadFields(fields);
    Vector2 size = _size;
    if (fields.Read("size", size)) {
        if (size.x < 0 || size.y < 0)
            fields.Fail("size", "must not be negative");
        SetSize(size);
    }
}

void BoxCollider2D::BuildShape(const Pose2D& pose, ColliderShape& out) const {
    const Vector2 h = _size * 0.5f;
    const Vector2 o = Offset();
    // Axes at right angles, as without a skewing parent scale: a rectangle, tested fastest.
    const float lx = pose.AxisX.Length();
    const float ly = pose.AxisY.Length();
    // The dot product is compared relative to both lengths, so scale doesn't matter; a near-zero
    // axis goes to the polygon, avoiding the divisions below. Size (2, 1) with axis lengths 3 and
    // 2 gives half sizes (3, 1).
    if (lx > 1e-6f && ly > 1e-6f && std::fabs(Vector2::Dot(pose.AxisX, pose.AxisY)) <= 1e-5f * lx * ly) {
        out.SetBox(pose.Apply(o), pose.AxisX / lx, pose.AxisY / ly, {h.x * lx, h.y * ly});
        return;
    }
    const Vector2 corners[4] = {pose.Apply(o + Vector2{-h.x, -h.y}), pose.Apply(o + Vector2{h.x, -h.y}),
                                pose.Apply(o + Vector2{h.x, h.y}), pose.Apply(o + Vector2{-h.x, h.y})};
    // A mirroring pose reverses the corners' winding, which the last argument reports.
    out.SetConvex(corners, 4, pose.Determinant() < 0);
}

// Recomputes only the centre, so the pose's axes must be those the shape was built with.
bool BoxCollider2D::MoveShape(const Pose2D& pose, ColliderShape& out) const {
    if (!out.IsBox()) // built as the polygon of its corners
        return false;
    const ColliderShape::Box box = out.GetBox();
    out.SetBox(pose.Apply(Offset()), box.axisX, box.axisY, box.half);
    return true;
}

} // namespace engine
