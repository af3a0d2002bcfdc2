/*
 * Builds a world circle from a radius and the base offset; a new radius goes through SetRadius,
 * which clamps it at zero and marks the cached shape stale.
 */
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
    // Radius 0.5 under scales 2 and 3 gives 1.5.
    out.SetCircle(pose.Apply(Offset()), _radius * pose.MaxScale);
}

} // namespace engine
