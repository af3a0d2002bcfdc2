/*
 * Reads a tween's starting value and writes its value for a given loop and fraction, through the
 * custom getter and setters or the owner's transform. Capture has to run before Apply because it
 * fills the start value and the change or, for shakes, the base rotation and path that Apply uses.
 * Both return false when the transform is gone, and TweenNode::Move then abandons the move. Shakes
 * branch off early in both and use neither endValue nor change.
 */
#include "engine/anim/TweenProperty.h"

#include "engine/anim/TweenManager.h"
#include "engine/anim/TweenNode.h"
#include "engine/anim/TweenShake.h"

namespace engine {

namespace {

void ToFloats(Vector3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

Vector3 ToVector(const float* in) {
    return {in[0], in[1], in[2]};
}

bool IsShake(EnumTweenProperty p) {
    return p == EnumTweenProperty::ShakePosition || p == EnumTweenProperty::ShakeRotation ||
           p == EnumTweenProperty::ShakeScale;
}

// Null (and the tween dies, unless a sequence owns it) when the driven object is gone.
Transform* OwnerTransform(TweenNode& node) {
    SceneObject* so = node.owner.Get();
    if (so && !so->IsDestroying())
        return &so->GetTransform();
    if (!node.nested)
        TweenManager::Instance().Kill(node, false);
    return nullptr;
}

// Single-axis properties fill only out[0] and the vector ones out[0] to out[2]; Capture and Apply
// then work on the first node.dims entries.
void ReadCurrent(TweenNode& node, Transform& tr, float* out) {
    switch (node.property) {
    case EnumTweenProperty::Position:
        ToFloats(tr.Position(), out);
        break;
    case EnumTweenProperty::PositionX:
        out[0] = tr.Position().x;
        break;
    case EnumTweenProperty::PositionY:
        out[0] = tr.Position().y;
        break;
    case EnumTweenProperty::LocalPosition:
    case EnumTweenProperty::ShakePosition:
        ToFloats(tr.LocalPosition(), out);
        break;
    case EnumTweenProperty::LocalPositionX:
        out[0] = tr.LocalPosition().x;
        break;
    case EnumTweenProperty::LocalPositionY:
        out[0] = tr.LocalPosition().y;
        break;
    case EnumTweenProperty::LocalScale:
    case EnumTweenProperty::ShakeScale:
        ToFloats(tr.LocalScale(), out);
        break;
    case EnumTweenProperty::Rotation:
        // Rotations are blended angle by angle with no wrapping, so going from 350 to 10 degrees
        // has a change of -340 and passes through 180 halfway.
        ToFloats(tr.EulerAngles(), out);
        break;
    case EnumTweenProperty::LocalRotation:
    case EnumTweenProperty::ShakeRotation:
        ToFloats(tr.LocalEulerAngles(), out);
        break;
    default:
        break;
    }
}

void Write(TweenNode& node, Transform& tr, const float* v) {
    switch (node.property) {
    case EnumTweenProperty::Position:
        tr.SetPosition(ToVector(v));
        break;
    case EnumTweenProperty::PositionX: {
        // The position is read afresh on each write so that only x changes, which lets another
        // tween or other code move the remaining axes meanwhile.
        Vector3 p = tr.Position();
        p.x = v[0];
        tr.SetPosition(p);
        break;
    }
    case EnumTweenProperty::PositionY: {
        Vector3 p = tr.Position();
        p.y = v[0];
        tr.SetPosition(p);
        break;
    }
    case EnumTweenProperty::LocalPosition:
        tr.SetLocalPosition(ToVector(v));
        break;
    case EnumTweenProperty::LocalPositionX: {
        Vector3 p = tr.LocalPosition();
        p.x = v[0];
        tr.SetLocalPosition(p);
        break;
    }
    case EnumTweenProperty::LocalPositionY: {
        Vector3 p = tr.LocalPosition();
        p.y = v[0];
        tr.SetLocalPosition(p);
        break;
    }
    case EnumTweenProperty::LocalScale:
        tr.SetLocalScale(ToVector(v));
        break;
    case EnumTweenProperty::Rotation:
        tr.SetRotation(Quaternion::Euler(ToVector(v)));
        break;
    case EnumTweenProperty::LocalRotation:
        tr.SetLocalRotation(Quaternion::Euler(ToVector(v)));
        break;
    default:
        break;
    }
}

void ApplyShake(TweenNode& node, Transform& tr, float fraction) {
    Vector3 base = ToVector(node.startValue);
    // An eased fraction can leave the range 0 to 1, and such values count as rest too. At rest the
    // captured base is written back unchanged, so the shake leaves no residue.
    bool atRest = fraction >= 1 || fraction <= 0;
    Vector3 offset = atRest ? Vector3{} : TweenShake::Evaluate(node.shakePoints, fraction);
    switch (node.property) {
    case EnumTweenProperty::ShakePosition:
        // The offset is added to the captured base, not to the current position, or successive
        // frames would pile up. Changes made to this position by others during the shake are
        // overwritten.
        tr.SetLocalPosition(atRest ? base : base + offset);
        break;
    case EnumTweenProperty::ShakeScale:
        tr.SetLocalScale(atRest ? base : base + offset);
        break;
    default:
        // Rotation shakes start from the captured quaternion instead of startValue, which avoids a
        // round trip through Euler angles.
        tr.SetLocalRotation(atRest ? node.baseRotation : node.baseRotation * Quaternion::Euler(offset));
        break;
    }
}

} // namespace

bool TweenProperty::Capture(TweenNode& node) {
    if (node.property == EnumTweenProperty::Custom) {
        // With a fixed start, or with no getter, startValue is used as it already stands.
        if (!node.hasFixedStart && node.getter)
            node.getter(node.startValue);
    } else {
        Transform* tr = OwnerTransform(node);
        if (!tr)
            return false;
        ReadCurrent(node, *tr, node.startValue);
        if (IsShake(node.property)) {
            node.baseRotation = tr->LocalRotation();
            TweenShake::Build(node);
            return true;
        }
    }
    for (int i = 0; i < node.dims; ++i) {
        // A relative end of 5 from a start of 10 becomes 15, with a change of 5. This overwrites
        // endValue, so a second capture would add the start again; Move prevents that by capturing
        // only while started is false.
        if (node.relative)
            node.endValue[i] += node.startValue[i];
        node.change[i] = node.endValue[i] - node.startValue[i];
    }
    return true;
}

bool TweenProperty::Apply(TweenNode& node, int loop, float easedFraction) {
    Transform* tr = nullptr;
    if (node.property != EnumTweenProperty::Custom) {
        tr = OwnerTransform(node);
        if (!tr)
            return false;
        if (IsShake(node.property)) {
            ApplyShake(node, *tr, easedFraction);
            return true;
        }
    }
    float value[TweenNode::MAX_VALUE_DIMS];
    // Each further incremental loop shifts the start by one whole change. With start 0, change 5,
    // loop 2 and fraction 0.5, the base is 10 and the value 12.5.
    bool incremental = node.loopType == EnumLoopType::Incremental && loop > 0;
    for (int i = 0; i < node.dims; ++i) {
        float base = node.startValue[i];
        if (incremental)
            base += node.change[i] * static_cast<float>(loop);
        // The end value is copied because start plus change may miss it by a rounding error. Later
        // incremental loops must use the sum, since endValue is the end of loop 0 only.
        if (easedFraction == 1 && !incremental)
            value[i] = node.endValue[i];
        else if (easedFraction == 0)
            value[i] = base;
        else
            value[i] = base + node.change[i] * easedFraction;
    }
    // For a custom value tr is null, and floatSetter takes precedence over setter. With neither
    // set nothing is written, and the move still counts as successful.
    if (tr)
        Write(node, *tr, value);
    else if (node.floatSetter)
        node.floatSetter(value[0]);
    else if (node.setter)
        node.setter(value);
    return true;
}

} // namespace engine
