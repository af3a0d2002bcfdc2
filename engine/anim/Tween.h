#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenTypes.h"

namespace engine {

class AnimationCurve;
class Object;
class TweenNode;

// Handle to a running tween (or sequence). Cheap to copy; once the tween is killed or has
// completed and died, the handle reads as inactive and every call on it does nothing.
// Settings are meant to be chained right after creation:
//   Tweens::Scale(tr, 1.1f, 0.5f).SetEase(EnumEase::Linear).SetLoops(-1, EnumLoopType::Yoyo);
// A tween inside a sequence is controlled by the sequence: Kill, Pause, Play, Restart,
// Complete, Goto and ManualUpdate on it do nothing.
class Tween {
public:
    Tween() = default;

    bool IsActive() const { return Node() != nullptr; }
    // Active, not paused and not complete.
    bool IsPlaying() const;
    bool IsPaused() const;
    bool IsComplete() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween& other) const { return Node() == other.Node(); }

    // A number unique to this tween for the life of the process; 0 for an empty handle.
    uint64_t Uid() const;
    static Tween FromUid(uint64_t uid);

    Tween& SetEase(EnumEase ease);
    // overshootOrAmplitude: Back overshoot or Elastic amplitude; period: Elastic period.
    Tween& SetEase(EnumEase ease, float overshootOrAmplitude, float period = 0);
    // A custom ease: the curve read over 0..1 (it should give 0 at 0 and 1 at 1).
    Tween& SetEase(std::shared_ptr<const AnimationCurve> curve);
    // Seconds before the first loop (not repeated between loops).
    Tween& SetDelay(float seconds);
    // loops: 1 plays once, -1 without end.
    Tween& SetLoops(int loops, EnumLoopType type = EnumLoopType::Restart);
    // The end value is an offset from the start value read when the tween starts.
    Tween& SetRelative(bool relative = true);
    Tween& SetId(int64_t id);
    Tween& SetId(std::string_view id);
    // The tween dies with the target, without OnComplete or OnKill.
    Tween& SetTarget(Object* target);
    Tween& SetTimeScale(float scale);
    Tween& SetUpdate(EnumTweenUpdate update);
    Tween& SetUnscaledTime(bool unscaled = true);
    // Off: a completed tween stays (complete, not playing) until killed, so it can be restarted.
    Tween& SetAutoKill(bool autoKill);

    // Once, when it first runs after its delay.
    Tween& OnStart(std::function<void()> callback);
    // After every change of value.
    Tween& OnUpdate(std::function<void()> callback);
    // When the last loop ends.
    Tween& OnComplete(std::function<void()> callback);
    // When it is killed (by Kill, or after completing); not when its target dies.
    Tween& OnKill(std::function<void()> callback);
    // At the end of every loop.
    Tween& OnStepComplete(std::function<void()> callback);

    // Ends the tween where it stands, or at its end (firing OnComplete) with complete.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    // Back to the start value and playing again (a completed tween needs SetAutoKill(false)).
    void Restart(bool includeDelay = true);
    // Jumps to the end value and fires OnComplete (endless loops end after the current one).
    void Complete();
    // Jumps to `position` seconds after the delay (loops included) and applies the value.
    void Goto(float position, bool andPlay = false);
    // Moves the tween by deltaTime (times its time scale), whatever its update kind; paused
    // tweens stay. Tweens set to EnumTweenUpdate::Manual move only this way.
    void ManualUpdate(float deltaTime);

    float Duration(bool includeLoops = false) const;
    float Delay() const;
    // Seconds played after the delay: within the current loop, or in all loops.
    float Elapsed(bool includeLoops = false) const;
    float ElapsedPercentage(bool includeLoops = false) const;
    int CompletedLoops() const;
    int Loops() const;

    // For tween internals: a handle to a node that is in use.
    explicit Tween(TweenNode* node);

protected:
    friend class Sequence;
    // Null when the handle is empty or stale.
    TweenNode* Node() const;
    // Null also when the tween is nested in a sequence.
    TweenNode* ControllableNode() const;

private:
    TweenNode* _node = nullptr;
    uint32_t _serial = 0;
};

} // namespace engine
