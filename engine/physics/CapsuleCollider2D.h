#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

enum class EnumCapsuleDirection { Undefined, Vertical, Horizontal };

// A stadium filling `Size`: round ends across the short side, along `Direction`.
class CapsuleCollider2D : public Collider2D {
public:
    static constexpr const char* TYPE = "CapsuleCollider2D";

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);
    EnumCapsuleDirection Direction() const { return _direction; }
    void SetDirection(EnumCapsuleDirection direction);
    // Collider fields, "size": [w, h] and "direction": "Vertical" or "Horizontal".
    void ReadFields(const FieldReader& fields) override;

protected:
    void BuildShape(const Pose2D& pose, ColliderShape& out) const override;

private:
    Vector2 _size{0.5f, 1};
    EnumCapsuleDirection _direction = EnumCapsuleDirection::Vertical;
};

} // namespace engine
