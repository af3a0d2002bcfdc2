#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `Radius` around the offset; the radius grows with the larger of the x and y scales.
class CircleCollider2D : public Collider2D {
public:
    static constexpr const char* TYPE = "CircleCollider2D";

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    // Collider fields and "radius": number.
    void ReadFields(const FieldReader& fields) override;

protected:
    void BuildShape(const Pose2D& pose, ColliderShape& out) const override;
    float PlainCircleRadius() const override { return Offset() == Vector2{} ? _radius : -1.0f; }

private:
    float _radius = 0.5f;
};

} // namespace engine
