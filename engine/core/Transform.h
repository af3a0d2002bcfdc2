#pragma once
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

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    Vector3 LossyScale() const;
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

public:
    // Marks this transform and its descendants as needing their world values again.
    void MarkDirtyForce();

private:
    void UpdateWorld() const;

    SceneObject* _owner;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1, 1, 1};
    mutable Vector3 _worldPosition;
    mutable Quaternion _worldRotation;
    mutable Vector3 _worldScale{1, 1, 1};
    mutable bool _dirty = true;
};

} // namespace engine
