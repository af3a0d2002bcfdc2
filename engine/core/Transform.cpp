#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {

Transform* Transform::Parent() const {
    SceneObject* p = _owner->Parent();
    return p ? &p->GetTransform() : nullptr;
}

void Transform::MarkDirty() {
    if (_dirty) return; // children were marked when this one was
    _dirty = true;
    for (SceneObject* child : _owner->Children()) child->GetTransform().MarkDirty();
}

void Transform::FollowParent(const Transform& parent) {
    if (_localIdentity && _childless) {
        // Placed exactly on a clean parent (a collider or effect child, say): its world values
        // are the parent's, taken now while they are at hand rather than recomputed on reading.
        _worldPosition = parent._worldPosition;
        _worldRotation = parent._worldRotation;
        _worldScale = parent._worldScale;
        ++_worldVersion;
        _dirty = false;
        return;
    }
    MarkDirty();
}

void Transform::RecomputeWorld() const {
    if (const Transform* p = Parent()) {
        p->UpdateWorld();
        if (_localIdentity) {
            // A child placed exactly on its parent, as collider and effect children often are.
            _worldPosition = p->_worldPosition;
            _worldRotation = p->_worldRotation;
            _worldScale = p->_worldScale;
            ++_worldVersion;
            _dirty = false;
            return;
        }
        const Vector3 ps = p->_worldScale;
        const Quaternion pr = p->_worldRotation;
        _worldPosition = p->_worldPosition + pr * Vector3::Scale(ps, _localPosition);
        _worldRotation = pr * _localRotation;
        _worldScale = Vector3::Scale(ps, _localScale);
    } else {
        _worldPosition = _localPosition;
        _worldRotation = _localRotation;
        _worldScale = _localScale;
    }
    ++_worldVersion;
    _dirty = false;
}

void Transform::SetLocalPosition(Vector3 p) {
    _localPosition = p;
    // Movers set only this, every frame: the rest of the identity test is kept.
    _localIdentity = _rotationScaleIdentity && p == Vector3{};
    const Transform* parent = Parent();
    if (!_dirty && (!parent || !parent->_dirty)) {
        // Under a clean parent (or none) only the world position moves: kept current here, while
        // the values are at hand, so that readers need not come back to recompute it, nor the
        // children be marked and then come back to this one. The sum is RecomputeWorld's.
        if (!parent)
            _worldPosition = p;
        else if (_localIdentity)
            _worldPosition = parent->_worldPosition;
        else
            _worldPosition =
                parent->_worldPosition + parent->_worldRotation * Vector3::Scale(parent->_worldScale, p);
        ++_worldVersion;
        for (SceneObject* child : _owner->Children())
            child->GetTransform().FollowParent(*this);
        return;
    }
    MarkDirtyForce();
}

void Transform::SetLocalRotation(Quaternion q) {
    _localRotation = q;
    LocalChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    _localScale = s;
    LocalChanged();
}

void Transform::SetLocal(Vector3 p, Quaternion q, Vector3 s) {
    _localPosition = p;
    _localRotation = q;
    _localScale = s;
    LocalChanged();
}

void Transform::LocalChanged() {
    _rotationScaleIdentity = _localRotation == Quaternion::Identity() && _localScale == Vector3{1, 1, 1};
    _localIdentity = _rotationScaleIdentity && _localPosition == Vector3{};
    MarkDirtyForce();
}

void Transform::MarkDirtyForce() {
    _dirty = false;
    MarkDirty();
}

static float SafeDiv(float a, float b) { return std::fabs(b) < 1e-12f ? 0.0f : a / b; }

bool Transform::PassesPlainUnchanged(Vector3 v) {
    // Every component nonzero and finite: for a zero or a value that is not finite the general
    // sums may give the other sign of zero or a NaN. A product that underflows or overflows only
    // sends v the general way.
    const float product = v.x * v.y * v.z;
    return product != 0 && product - product == 0;
}

void Transform::SetPosition(Vector3 p) {
    if (const Transform* parent = Parent()) {
        SetLocalPosition(parent->InverseTransformPoint(p));
    } else {
        SetLocalPosition(p);
    }
}

void Transform::SetRotation(Quaternion q) {
    if (const Transform* parent = Parent()) {
        SetLocalRotation(parent->Rotation().Inverse() * q);
    } else {
        SetLocalRotation(q);
    }
}

void Transform::SetRight(Vector3 right) {
    float angle = std::atan2(right.y, right.x) * RAD_TO_DEG;
    SetRotation(Quaternion::Euler(0, 0, angle));
}

void Transform::SetUp(Vector3 up) {
    float angle = std::atan2(-up.x, up.y) * RAD_TO_DEG;
    SetRotation(Quaternion::Euler(0, 0, angle));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Position() + Rotation() * Vector3::Scale(LossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    UpdateWorld();
    Vector3 d = world - _worldPosition;
    // Under a layer or a pool (unrotated, unscaled) the rotation and the divisions give d back.
    if (IsPlain() && PassesPlainUnchanged(d))
        return d;
    d = _worldRotation.Inverse() * d;
    Vector3 s = LossyScale();
    return {SafeDiv(d.x, s.x), SafeDiv(d.y, s.y), SafeDiv(d.z, s.z)};
}

} // namespace engine
