#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `Size` centred on the offset, turned and scaled with its object.
class BoxCollider2D : public Collider2D {
public:
    static constexpr const char* TYPE = "BoxCollider2D";

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);
    // Collider fields and "size": [w, h].
    void ReadFields(const FieldReader& fields) override;

protected:
    void BuildShape(const Pose2D& pose, ColliderShape& out) const override;
    bool MoveShape(const Pose2D& pose, ColliderShape& out) const override;

private:
    Vector2 _size{1, 1};
};

} // namespace engine
