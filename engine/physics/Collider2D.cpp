#include "engine/physics/Collider2D.h"

#include <bit>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

uint32_t NextSerial() {
    static uint32_t next = 0;
    return ++next;
}

bool Finite(const Pose2D& p) {
    return std::isfinite(p.Origin.x) && std::isfinite(p.Origin.y) && std::isfinite(p.AxisX.x) &&
           std::isfinite(p.AxisX.y) && std::isfinite(p.AxisY.x) && std::isfinite(p.AxisY.y);
}

} // namespace

// Bit for bit, so a NaN placement is not rebuilt forever and -0 is not taken for 0.
bool Collider2D::SameBits(const PoseKey& a, const PoseKey& b) {
    auto same = [](float x, float y) { return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y); };
    return same(a.position.x, b.position.x) & same(a.position.y, b.position.y) &
           same(a.position.z, b.position.z) & same(a.rotation.x, b.rotation.x) &
           same(a.rotation.y, b.rotation.y) & same(a.rotation.z, b.rotation.z) &
           same(a.rotation.w, b.rotation.w) & same(a.scale.x, b.scale.x) & same(a.scale.y, b.scale.y) &
           same(a.scale.z, b.scale.z);
}

Collider2D::Collider2D() : _serial(NextSerial()) {}

Collider2D::~Collider2D() {
    if (_registryIndex >= 0)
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
    if (_setIndex >= 0)
        PhysicsWorld::Get().UpdateFiled(this);
}

void Collider2D::RefreshShape() {
    const SceneObject* o = GetSceneObject();
    if (!o) {
        _poseKnown = false;
        _shape.SetEmpty();
        return;
    }
    const Transform& t = o->GetTransform();
    const PoseKey key{t.Position(), t.Rotation(), t.LossyScale()};
    if (_poseKnown && SameBits(key, _pose))
        return;
    _pose = key;
    _poseKnown = true;
    const Pose2D pose = Pose2D::FromWorld(key.position, key.rotation, key.scale);
    _depth = pose.Depth;
    if (!Finite(pose)) {
        _shape.SetEmpty();
    } else {
        BuildShape(pose, _shape);
    }
    if (_setIndex >= 0)
        PhysicsWorld::Get().UpdateFiled(this);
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

bool Collider2D::HasListener() {
    const SceneObject* o = GetSceneObject();
    if (!o)
        return false;
    const auto& components = o->Components();
    if (components.size() != _componentsSeen) {
        _componentsSeen = components.size();
        _hasListener = false;
        for (Component* c : components)
            _hasListener = _hasListener || dynamic_cast<ICollisionListener*>(c);
    }
    return _hasListener;
}

void Collider2D::OnEnable() {
    PhysicsWorld::Get().Register(this);
}

void Collider2D::OnDisable() {
    PhysicsWorld::Get().Unregister(this);
}

void Collider2D::ShapeChanged() {
    _poseKnown = false;
    if (_registryIndex >= 0)
        PhysicsWorld::Get().MarkDirty(this);
}

void Collider2D::ReadFields(const FieldReader& fields) {
    Vector2 offset = _offset;
    if (fields.Read("offset", offset))
        SetOffset(offset);
    bool trigger = _isTrigger;
    if (fields.Read("isTrigger", trigger))
        SetIsTrigger(trigger);
}

} // namespace engine
