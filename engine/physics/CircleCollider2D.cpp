#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    ShapeChanged();
}

void CircleCollider2D::ReadFields(const FieldReader& fields) {
    Collider2D::ReadFields(fields);
    float radius = _radius;
    if (fields.Read("radius", radius)) {
        if (radius < 0)
            fields.Fail("radius", "must not be negative");
        SetRadius(radius);
    }
}

void CircleCollider2D::BuildShape(const Pose2D& pose, ColliderShape& out) const {
    out.SetCircle(pose.Apply(Offset()), _radius * pose.MaxScale);
}

// Without an offset the centre is the object's position, whatever its rotation.
bool CircleCollider2D::BuildPlainShape(const Transform& t, ColliderShape& out) const {
    if (!(Offset() == Vector2{}))
        return false;
    const Vector3 p = t.Position();
    const Vector3 s = t.LossyScale();
    // A value that is not finite, or a sum that overflows, makes this NaN: the general path's case.
    if ((p.x + p.y + s.x + s.y) * 0.0f != 0.0f)
        return false;
    out.SetCircle(p.XY(), _radius * std::max(std::fabs(s.x), std::fabs(s.y)));
    return true;
}

} // namespace engine
