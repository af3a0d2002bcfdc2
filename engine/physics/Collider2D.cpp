/*
 * Keeps a collider's world shape in step with its object's transform, lazily. Setters only mark
 * the cached shape stale through ShapeChanged; RefreshShape later compares world versions and
 * calls RebuildShape when needed. A rebuild takes the cheapest way that fits (plain circle, moved
 * shape, full build) and stages the result with the physics world. A non-negative `_proxy` means
 * the world holds this collider.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// The first serial is 1; 0 could come only after the counter wraps.
uint32_t NextSerial() {
    static uint32_t next = 0;
    return ++next;
}

bool Finite(const Pose2D& p) {
    return std::isfinite(p.Origin.x) && std::isfinite(p.Origin.y) && std::isfinite(p.AxisX.x) &&
           std::isfinite(p.AxisX.y) && std::isfinite(p.AxisY.x) && std::isfinite(p.AxisY.y);
}

} // namespace

Collider2D::Collider2D() : _serial(NextSerial()) {}

Collider2D::~Collider2D() {
    if (_proxy >= 0)
        PhysicsWorld::Get().Unregister(this);
}

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    ShapeChanged();
}

int Collider2D::Layer() const {
    return GetSceneObject() ? GetSceneObject()->Layer() : 0;
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == _isTrigger)
        return;
    _isTrigger = trigger;
    if (_proxy >= 0)
        PhysicsWorld::Get().TriggerChanged(this);
}

void Collider2D::SetQueryOnly(bool queryOnly) {
    if (queryOnly == _queryOnly)
        return;
    _queryOnly = queryOnly;
    if (queryOnly && _proxy >= 0)
        PhysicsWorld::Get().Unregister(this);
    else if (!queryOnly && IsActiveAndEnabled())
        PhysicsWorld::Get().Register(this);
}

void Collider2D::RebuildShape() {
    const SceneObject* o = GetSceneObject();
    if (!o) {
        _poseKnown = false;
        _axesKnown = false;
        // Without an object there is no pose, so the shape overlaps nothing; the serial still
        // advances because the shape changed.
        _shape.SetEmpty();
        ++_shapeSerial;
        return;
    }
    const Transform& t = o->GetTransform();
    _poseVersion = t.WorldVersion();
    _poseKnown = true;
    // The virtual call is made once and its answer kept until ShapeChanged, since neither moving
    // nor scaling the object alters it.
    if (!_plainKnown) {
        _plainRadius = PlainCircleRadius();
        _plainKnown = true;
    }
    const Vector3 p = t.Position();
    const Vector3 s = t.LossyScale();
    _depth = p.z;
    // A value that is not finite, or a sum that overflows, makes the test NaN: the general
    // path's case. A plain circle does not read the rotation.
    if (_plainRadius >= 0 && (p.x + p.y + s.x + s.y) * 0.0f == 0.0f) {
        // Absolute values let a mirrored scale work: radius 0.5 with scales -2 and 1 gives 1.
        _shape.SetCircle(p.XY(), _plainRadius * std::max(std::fabs(s.x), std::fabs(s.y)));
    } else {
        const Pose2D pose = Pose2D::FromTransform(t);
        if (!Finite(pose)) {
            _shape.SetEmpty();
            // The shape is now empty, so the next finite pose must be built, not moved from it.
            _axesKnown = false;
        } else if (!_axesKnown || pose.AxisX != _builtAxisX || pose.AxisY != _builtAxisY ||
                   !MoveShape(pose, _shape)) {
            BuildShape(pose, _shape);
            _builtAxisX = pose.AxisX;
            _builtAxisY = pose.AxisY;
            _axesKnown = true;
        }
    }
    ++_shapeSerial;
    if (_proxy >= 0)
        PhysicsWorld::Get().Stage(*this);
}

Bounds Collider2D::GetBounds() {
    RefreshShape();
    return _shape.GetBounds();
}

bool Collider2D::OverlapPoint(Vector2 point) {
    RefreshShape();
    ColliderShape p;
    p.SetCircle(point, 0);
    return _shape.Overlaps(p);
}

int Collider2D::OverlapCollider(const ContactFilter2D& filter, std::span<Collider2D*> results) {
    return PhysicsWorld::Get().OverlapCollider(*this, filter, results);
}

int Collider2D::OverlapCollider(const ContactFilter2D& filter, std::vector<Collider2D*>& results) {
    return PhysicsWorld::Get().OverlapCollider(*this, filter, results);
}

std::span<const Collider2D::Listener> Collider2D::Listeners() {
    const SceneObject* o = GetSceneObject();
    if (!o)
        return {};
    const uint32_t structure = SceneObject::StructureVersion();
    // The version covers every object, so a component change anywhere repeats the search. The flag
    // covers the first call, when the initial 0 could equal the version.
    if (!_listenerKnown || structure != _listenerSeen) {
        _listenerKnown = true;
        _listenerSeen = structure;
        _listeners.clear();
        for (Component* c : o->Components())
            if (auto* listener = dynamic_cast<ICollisionListener*>(c))
                _listeners.push_back({c, listener});
    }
    return _listeners;
}

void Collider2D::OnEnable() {
    if (!_queryOnly)
        PhysicsWorld::Get().Register(this);
}

void Collider2D::OnDisable() {
    PhysicsWorld::Get().Unregister(this);
}

void Collider2D::ShapeChanged() {
    // Clearing the pose forces a rebuild, clearing the axes stops MoveShape from reusing the old
    // shape, and clearing the plain radius asks again, as an offset can end the plain circle case.
    _poseKnown = false;
    _axesKnown = false;
    _plainKnown = false;
    if (_proxy >= 0)
        PhysicsWorld::Get().MarkDirty(this);
}

void Collider2D::ReadFields(const FieldReader& fields) {
    // Starts from the current value and goes through the setter, so an absent field changes
    // nothing and a present one reaches the physics world.
    Vector2 offset = _offset;
    if (fields.Read("offset", offset))
        SetOffset(offset);
    bool trigger = _isTrigger;
    if (fields.Read("isTrigger", trigger))
        SetIsTrigger(trigger);
}

} // namespace engine
