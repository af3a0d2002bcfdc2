#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/Pose2D.h"

namespace engine {

class ICollisionListener;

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
    // A query-only collider asks overlap queries but is never found: the physics world does not
    // keep it, so no other query meets it and it has no contacts. For colliders nothing looks
    // for, whose thousands of moves a frame would otherwise be synced for nothing.
    bool IsQueryOnly() const { return _queryOnly; }
    void SetQueryOnly(bool queryOnly);
    // Unique for the process; identifies contact pairs.
    uint32_t Serial() const { return _serial; }

    // World bounds where the object is now.
    Bounds GetBounds();
    // The world shape as last refreshed (by the frame's sync or by a query of this collider).
    const ColliderShape& WorldShape() const { return _shape; }
    float Depth() const { return _depth; }
    // Rebuilt only when the world placement or the collider's own values changed since. The
    // check is inline: every query of a collider makes it.
    void RefreshShape() {
        const SceneObject* o = GetSceneObject();
        if (!o || !_poseKnown || o->GetTransform().WorldVersion() != _poseVersion)
            RebuildShape();
    }
    // Whether its object has an ICollisionListener, looked up again after components change.
    bool HasListener() { return !Listeners().empty(); }
    // Its object's ICollisionListener components, each with its cast, as HasListener found them:
    // valid until components are next added or removed anywhere.
    struct Listener {
        Component* component;
        ICollisionListener* listener;
    };
    std::span<const Listener> Listeners();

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
    // The radius (before scale) when the shape is a circle centred on the object, which is built
    // from the world position and scale alone (most queries' case); negative otherwise. Asked
    // again after ShapeChanged.
    virtual float PlainCircleRadius() const { return -1; }
    // Moves the shape BuildShape made for a pose with the same axes to this pose's origin, when
    // this kind's shape moves so; false to have it built again.
    virtual bool MoveShape(const Pose2D& /*pose*/, ColliderShape& /*out*/) const { return false; }
    // Call after changing what BuildShape reads.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    void RebuildShape();

    // The transform's world version the shape was built from.
    uint32_t _poseVersion = 0;
    bool _poseKnown = false;
    bool _isTrigger = false;
    bool _queryOnly = false;
    bool _plainKnown = false; // _plainRadius is current
    float _plainRadius = -1;
    float _depth = 0;
    // The world's record of this collider (its proxy) while registered, else -1. What the world
    // keeps about it (layer, place in the layer's set, the copy of its shape others test) is there.
    int _proxy = -1;
    uint32_t _shapeSerial = 0; // counts rebuilds of _shape
    Vector2 _offset;
    // The axes the shape was last built with: one whose object has only moved since (most of a
    // crowd fly without turning) is moved rather than built again.
    Vector2 _builtAxisX;
    Vector2 _builtAxisY;
    bool _axesKnown = false;
    // A moving collider's rebuild and query read the fields above and the shape's first 64
    // bytes, which follow them; what comes after is read only when listeners or pairs change.
    ColliderShape _shape;
    uint32_t _serial;
    uint32_t _listenerSeen = 0; // the object structure version _listeners was found at
    bool _listenerKnown = false;
    std::vector<Listener> _listeners;
};

} // namespace engine
