/*
 * Builds tweens as nodes taken from TweenManager: each factory fills in a property, a number of
 * float components and an end value, then wraps the node in a Tween. Transform tweens go through
 * TransformNode, which also binds the scene object; getter and setter tweens go through Custom,
 * which turns each value type into a plain float array. The kill and query calls keep no state
 * here and pass straight to the manager.
 */
#include <type_traits>
#include "engine/anim/Tweens.h"

#include <algorithm>

#include "engine/anim/TweenManager.h"
#include "engine/anim/TweenNode.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Pack and Unpack share one component order, so a change to one needs the same change in the
// other. Color writes four floats, so a destination that may take one needs room for four.
void Pack(float v, float* out) {
    out[0] = v;
}
void Pack(Vector2 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
}
void Pack(Vector3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
void Pack(Color c, float* out) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}
void Unpack(const float* in, Vector2& v) {
    v = {in[0], in[1]};
}
void Unpack(const float* in, Vector3& v) {
    v = {in[0], in[1], in[2]};
}
void Unpack(const float* in, Color& c) {
    c = {in[0], in[1], in[2], in[3]};
}

// Counts components from the size, so Vector3 gives 12 / 4 = 3. This holds only while T is made of
// nothing but floats; another member would raise the count above what Pack fills in.
template <class T> constexpr int DIMS = static_cast<int>(sizeof(T) / sizeof(float));

TweenNode* NewNode(float duration) {
    TweenNode* node = TweenManager::Instance().Create();
    // A negative duration is stored as 0.
    node->duration = std::max(duration, 0.0f);
    return node;
}

TweenNode* TransformNode(Transform& transform, EnumTweenProperty property, Vector3 to, int dims,
                         float duration) {
    TweenNode* node = NewNode(duration);
    node->property = property;
    node->dims = dims;
    // Writes all three floats whatever dims says; a single-axis tween carries its value in the
    // first one.
    Pack(to, node->endValue);
    SceneObject* owner = transform.GetSceneObject();
    node->owner = owner;
    // A transform without a scene object gives a node with no target.
    node->hasTarget = owner != nullptr;
    node->target = owner;
    return node;
}

Tween TransformTween(Transform& transform, EnumTweenProperty property, Vector3 to, int dims, float duration) {
    return Tween(TransformNode(transform, property, to, dims, duration));
}

Tween Shake(Transform& transform, EnumTweenProperty property, float duration, const ShakeOptions& options,
            float defaultStrength) {
    TweenNode* node = TransformNode(transform, property, {}, 3, duration);
    // The default applies only when no strength was given, so ShakeRotation then uses {90, 90,
    // 90}; an explicit zero is kept.
    node->shakeStrength =
        options.strength.value_or(Vector3{defaultStrength, defaultStrength, defaultStrength});
    // At least one swing: a vibrato of 0 or less becomes 1.
    node->vibrato = std::max(options.vibrato, 1);
    node->randomness = options.randomness;
    node->fadeOut = options.fadeOut;
    node->shakeMode =
        options.mode == EnumShakeRandomness::Undefined ? EnumShakeRandomness::Full : options.mode;
    node->seed = options.seed;
    return Tween(node);
}

template <class T>
TweenNode* Custom(std::function<T()> getter, std::function<void(T)> setter, T to, float duration) {
    TweenNode* node = NewNode(duration);
    node->property = EnumTweenProperty::Custom;
    node->dims = DIMS<T>;
    Pack(to, node->endValue);
    // An empty getter leaves the node's getter unset, which Float relies on.
    if (getter)
        node->getter = [get = std::move(getter)](float* out) { Pack(get(), out); };
    // A float setter is stored as it is. No Unpack exists for float, so the other branch must not
    // be compiled for it. There, an empty setter is left unwrapped, because a lambda around it
    // would look callable and throw std::bad_function_call when run.
    if constexpr (std::is_same_v<T, float>) {
        node->floatSetter = std::move(setter);
    } else if (setter) {
        node->setter = [set = std::move(setter)](const float* in) {
            T value;
            Unpack(in, value);
            set(value);
        };
    }
    return node;
}

} // namespace

Tween Tweens::Move(Transform& t, Vector3 to, float duration) {
    return TransformTween(t, EnumTweenProperty::Position, to, 3, duration);
}
Tween Tweens::MoveX(Transform& t, float to, float duration) {
    return TransformTween(t, EnumTweenProperty::PositionX, {to, 0, 0}, 1, duration);
}
// The value goes in the first slot whatever the axis: a move to y = 5 passes {5, 0, 0} with one
// component, and the property alone names the axis.
Tween Tweens::MoveY(Transform& t, float to, float duration) {
    return TransformTween(t, EnumTweenProperty::PositionY, {to, 0, 0}, 1, duration);
}
Tween Tweens::LocalMove(Transform& t, Vector3 to, float duration) {
    return TransformTween(t, EnumTweenProperty::LocalPosition, to, 3, duration);
}
Tween Tweens::LocalMoveX(Transform& t, float to, float duration) {
    return TransformTween(t, EnumTweenProperty::LocalPositionX, {to, 0, 0}, 1, duration);
}
Tween Tweens::LocalMoveY(Transform& t, float to, float duration) {
    return TransformTween(t, EnumTweenProperty::LocalPositionY, {to, 0, 0}, 1, duration);
}
Tween Tweens::Scale(Transform& t, Vector3 to, float duration) {
    return TransformTween(t, EnumTweenProperty::LocalScale, to, 3, duration);
}
Tween Tweens::Scale(Transform& t, float to, float duration) {
    return TransformTween(t, EnumTweenProperty::LocalScale, {to, to, to}, 3, duration);
}
Tween Tweens::Rotate(Transform& t, Vector3 eulerTo, float duration) {
    return TransformTween(t, EnumTweenProperty::Rotation, eulerTo, 3, duration);
}
Tween Tweens::LocalRotate(Transform& t, Vector3 eulerTo, float duration) {
    return TransformTween(t, EnumTweenProperty::LocalRotation, eulerTo, 3, duration);
}

Tween Tweens::ShakePosition(Transform& t, float duration, const ShakeOptions& options) {
    return Shake(t, EnumTweenProperty::ShakePosition, duration, options, 1);
}
Tween Tweens::ShakeRotation(Transform& t, float duration, const ShakeOptions& options) {
    return Shake(t, EnumTweenProperty::ShakeRotation, duration, options, 90);
}
Tween Tweens::ShakeScale(Transform& t, float duration, const ShakeOptions& options) {
    return Shake(t, EnumTweenProperty::ShakeScale, duration, options, 1);
}

// Custom sets no owner or target, so the tweens from To are bound to nothing until the caller uses
// SetTarget.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return Tween(Custom<float>(std::move(getter), std::move(setter), to, duration));
}
Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to,
                 float duration) {
    return Tween(Custom<Vector2>(std::move(getter), std::move(setter), to, duration));
}
Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                 float duration) {
    return Tween(Custom<Vector3>(std::move(getter), std::move(setter), to, duration));
}
Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration) {
    return Tween(Custom<Color>(std::move(getter), std::move(setter), to, duration));
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // With no getter to read a start from, the start is written here and hasFixedStart marks it as
    // given.
    TweenNode* node = Custom<float>(nullptr, std::move(onValue), to, duration);
    node->hasFixedStart = true;
    node->startValue[0] = from;
    return Tween(node);
}

int Tweens::Kill(int64_t id, bool complete) {
    return TweenManager::Instance().KillById(id, complete);
}
int Tweens::Kill(std::string_view id, bool complete) {
    return TweenManager::Instance().KillById(id, complete);
}
int Tweens::KillTarget(const Object* target, bool complete) {
    return TweenManager::Instance().KillTarget(target, complete);
}
int Tweens::KillTarget(const Transform& transform, bool complete) {
    // Transform tweens are bound to the scene object, so the search uses that; it also reaches
    // other tweens bound to the same object.
    return TweenManager::Instance().KillTarget(transform.GetSceneObject(), complete);
}
bool Tweens::IsTweening(int64_t id) {
    return TweenManager::Instance().IsTweening(id);
}
bool Tweens::IsTweening(std::string_view id) {
    return TweenManager::Instance().IsTweening(id);
}
bool Tweens::IsTweeningTarget(const Object* target) {
    return TweenManager::Instance().IsTweeningTarget(target);
}

} // namespace engine
