#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent; world values are
// derived on demand and cached until this transform or an ancestor changes.
class Transform {
public:
    explicit Transform(SceneObject* owner) : _owner(owner) {}

    SceneObject* GetSceneObject() const { return _owner; }
    Transform* Parent() const;

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(Quaternion q);
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    void SetLocalScale(Vector3 s);

    // World values; inline because colliders and renderers read thousands a frame.
    Vector3 Position() const {
        UpdateWorld();
        return _worldPosition;
    }
    Quaternion Rotation() const {
        UpdateWorld();
        return _worldRotation;
    }
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    Vector3 LossyScale() const {
        UpdateWorld();
        return _worldScale;
    }
    // Changes whenever the world values are recomputed after this transform or an ancestor
    // moved, so a cache of anything derived from them can tell it is stale with one compare.
    uint32_t WorldVersion() const {
        UpdateWorld();
        return _worldVersion;
    }
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion q);
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }

    Vector3 Right() const { return Rotation() * Vector3{1, 0, 0}; }
    Vector3 Up() const { return Rotation() * Vector3{0, 1, 0}; }
    void SetRight(Vector3 right);
    void SetUp(Vector3 up);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    void Translate(Vector3 delta) { SetLocalPosition(_localPosition + delta); }

    void SetLocal(Vector3 p, Quaternion q, Vector3 s);

private:
    friend class SceneObject;
    void MarkDirty();
    // Called on a child when its clean parent has just moved.
    void FollowParent(const Transform& parent);

public:
    // Marks this transform and its descendants as needing their world values again.
    void MarkDirtyForce();

private:
    void UpdateWorld() const {
        if (_dirty)
            RecomputeWorld();
    }
    void RecomputeWorld() const;
    // Whether the world values neither rotate nor scale, as a layer's or a pool's.
    bool IsPlain() const {
        return _worldRotation == Quaternion::Identity() && _worldScale == Vector3{1, 1, 1};
    }
    // Whether a plain transform's inverse rotation and scale give v back bit for bit.
    static bool PassesPlainUnchanged(Vector3 v);

    // What reading world values touches first, the local values after.
    SceneObject* _owner;
    mutable bool _dirty = true;
    // Whether the local values are the identity: such a child copies its parent's world values.
    bool _localIdentity = true;
    bool _rotationScaleIdentity = true;
    bool _childless = true; // kept by SceneObject, so a moving parent need not look at the list
    mutable uint32_t _worldVersion = 0;
    mutable Vector3 _worldPosition;
    mutable Quaternion _worldRotation;
    mutable Vector3 _worldScale{1, 1, 1};
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1, 1, 1};
    void LocalChanged();
};

} // namespace engine
