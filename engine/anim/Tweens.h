#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/anim/ShakeOptions.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenTypes.h"
#include "engine/core/Vector.h"

namespace engine {

class Object;
class Transform;

// Tween factories. Transform tweens are bound to the transform's scene object (they die with
// it); start values are read when a tween first runs, after its delay. Rotations take Euler
// degrees and interpolate the angles themselves, so 0 to 360 is one full turn.
//
// Other components get their shortcuts on top of To, bound to themselves, e.g.:
//   Tweens::To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, 0.0f, 0.2f).SetTarget(g);
class Tweens {
public:
    static Tween Move(Transform& transform, Vector3 to, float duration);
    static Tween MoveX(Transform& transform, float to, float duration);
    static Tween MoveY(Transform& transform, float to, float duration);
    static Tween LocalMove(Transform& transform, Vector3 to, float duration);
    static Tween LocalMoveX(Transform& transform, float to, float duration);
    static Tween LocalMoveY(Transform& transform, float to, float duration);
    static Tween Scale(Transform& transform, Vector3 to, float duration);
    static Tween Scale(Transform& transform, float to, float duration);
    static Tween Rotate(Transform& transform, Vector3 eulerTo, float duration);
    static Tween LocalRotate(Transform& transform, Vector3 eulerTo, float duration);

    // Shakes of the local position, local rotation (Euler degrees) or local scale around the
    // value at their start; they end exactly on it. The options say how they swing.
    static Tween ShakePosition(Transform& transform, float duration, const ShakeOptions& options = {});
    static Tween ShakeRotation(Transform& transform, float duration, const ShakeOptions& options = {});
    static Tween ShakeScale(Transform& transform, float duration, const ShakeOptions& options = {});

    // Any value reached through a getter (read at the start) and a setter (called on each step).
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to,
                    float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                    float duration);
    // A value of its own from `from` to `to`, handed to onValue on each step.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);

    // Kill the tweens (not nested ones) with the id or bound to the target; how many died.
    static int Kill(int64_t id, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int KillTarget(const Object* target, bool complete = false);
    static int KillTarget(const Transform& transform, bool complete = false);
    static bool IsTweening(int64_t id);
    static bool IsTweening(std::string_view id);
    static bool IsTweeningTarget(const Object* target);
};

} // namespace engine
