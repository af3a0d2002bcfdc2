/*
 * Keeps a local size and direction and turns them into a world capsule, stored as a segment
 * between the two cap centres plus a radius. Setters and field reading both end in ShapeChanged,
 * and BuildShape does the geometry.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <string>

#include "engine/core/FieldReader.h"

namespace engine {

void CapsuleCollider2D::SetSize(Vector2 size) {
    _size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    ShapeChanged();
}

// Anything but Horizontal, Undefined included, is stored as Vertical.
void CapsuleCollider2D::SetDirection(EnumCapsuleDirection direction) {
    _direction = direction == EnumCapsuleDirection::Horizontal ? direction : EnumCapsuleDirection::Vertical;
    ShapeChanged();
}

void CapsuleCollider2D::ReadFields(const FieldReader& fields) {
    Collider2D::ReadFields(fields);
    Vector2 size = _size;
    if (fields.Read("size", size)) {
        if (size.x < 0 || size.y < 0)
            fields.Fail("size", "must not be negative");
        SetSize(size);
    }
    std::string direction;
    if (fields.Read("direction", direction)) {
        if (direction == "Vertical") {
            SetDirection(EnumCapsuleDirection::Vertical);
        } else if (direction == "Horizontal") {
            SetDirection(EnumCapsuleDirection::Horizontal);
        } else {
            fields.Fail("direction", "expected \"Vertical\" or \"Horizontal\"");
        }
    }
}

void CapsuleCollider2D::BuildShape(const Pose2D& pose, ColliderShape& out) const {
    const bool vertical = _direction != EnumCapsuleDirection::Horizontal;
    const float scaleX = pose.AxisX.Length();
    const float scaleY = pose.AxisY.Length();
    // Scaled first, so a squashed capsule stays a capsule.
    const float across = vertical ? _size.x * scaleX : _size.y * scaleY;
    const float along = vertical ? _size.y * scaleY : _size.x * scaleX;
    const float radius = across * 0.5f;
    // Half the distance between the cap centres. Size (0.5, 1), vertical and unscaled, gives
    // radius 0.25 and half 0.25, so the tips lie 0.5 from the centre. With x scaled by 4 the
    // radius is 1 and half clamps to 0: a circle.
    const float half = std::max(along * 0.5f - radius, 0.0f);
    // Unit length, because the scale is already in half and radius.
    const Vector2 axis = (vertical ? pose.AxisY : pose.AxisX).Normalized();
    const Vector2 center = pose.Apply(Offset());
    out.SetCapsule(center - axis * half, center + axis * half, radius);
}

} // namespace engine
