#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonPartition.h"

namespace engine {

// A simple polygon (convex or not) through `Points`, relative to the offset.
class PolygonCollider2D : public Collider2D {
public:
    static constexpr const char* TYPE = "PolygonCollider2D";

    const std::vector<Vector2>& Points() const { return _points; }
    // An outline that is not a simple polygon is logged and gives no shape.
    void SetPoints(std::vector<Vector2> points);
    // Collider fields and "points": [[x, y], ...].
    void ReadFields(const FieldReader& fields) override;

protected:
    void BuildShape(const Pose2D& pose, ColliderShape& out) const override;

private:
    // Splits the points into _pieces (none when they are not a simple polygon, and why).
    Status Partition();

    std::vector<Vector2> _points;
    PolygonPartition::Pieces _pieces;
};

} // namespace engine
