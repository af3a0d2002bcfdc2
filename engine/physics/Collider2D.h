#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/Pose2D.h"

namespace engine {

// Base of the 2D colliders. Live while it and its object are (registered with the physics world
// from OnEnable to OnDisable); its layer is its object's layer; its shape follows the object's
// transform (position, rotation, lossy scale).
class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    // Its object's layer.
    int Layer() const;
    // Unique for the process; identifies contact pairs.
    uint32_t Serial() const { return _serial; }

    // World bounds where the object is now.
    Bounds GetBounds();
    // The world shape as last refreshed (by the frame's sync or by a query of this collider).
    const ColliderShape& WorldShape() const { return _shape; }
    float Depth() const { return _depth; }
    // Rebuilt only when the world placement or the collider's own values changed since.
    void RefreshShape();

    bool OverlapPoint(Vector2 point);
    // Colliders overlapping this one (itself excluded). Without a layer mask in the filter, the
    // layers that collide with this collider's layer are searched.
    int OverlapCollider(const ContactFilter2D& filter, std::span<Collider2D*> results);
    int OverlapCollider(const ContactFilter2D& filter, std::vector<Collider2D*>& results);

    void OnEnable() final;
    void OnDisable() final;
    // "offset": [x, y], "isTrigger": bool.
    void ReadFields(const FieldReader& fields) override;

protected:
    Collider2D();
    virtual void BuildShape(const Pose2D& pose, ColliderShape& out) const = 0;
    // Call after changing what BuildShape reads.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    // The world placement the shape was built from, compared bit for bit.
    struct PoseKey {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    static bool SameBits(const PoseKey& a, const PoseKey& b);
    // What the frame's sync and a query read come first.
    PoseKey _pose;
    bool _poseKnown = false;
    bool _isTrigger = false;
    bool _hasListener = false;
    float _depth = 0;
    int _registryIndex = -1;                          // slot in the world's list while registered
    int _snapLayer = 0;                               // layer it was filed under
    int _setIndex = -1;                               // index in that layer's set while filed
    uint32_t _serial;
    Vector2 _offset;
    size_t _componentsSeen = static_cast<size_t>(-1); // component count when _hasListener was found
    ColliderShape _shape;
    // Whether its object has an ICollisionListener, looked up again when its components change.
    bool HasListener();
};

} // namespace engine
