#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Ease.h"
#include "engine/anim/TweenTypes.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

namespace engine {

// What a tween drives: a value through getter and setter, or a transform directly.
enum class EnumTweenProperty {
    Undefined = 0,
    Custom,
    Position,
    LocalPosition,
    PositionX,
    PositionY,
    LocalPositionX,
    LocalPositionY,
    LocalScale,
    Rotation,
    LocalRotation,
    ShakePosition,
    ShakeRotation,
    ShakeScale,
};

class TweenNode;

// One entry of a sequence's timeline: a nested tween, or a callback when tween is null.
struct SequenceItem {
    double start = 0;
    TweenNode* tween = nullptr;
    std::function<void()> callback;
};

// The state of one tween or sequence. Nodes are pooled by the TweenManager and reached
// through Tween / Sequence handles, which notice when the node has been killed or reused.
class TweenNode {
public:
    // Arrivals within this much of a boundary count as on it, so a tween lands exactly on its
    // end value on the frame that reaches its duration despite float frame steps.
    static constexpr double TIME_EPSILON = 1e-5;
    static constexpr int MAX_VALUE_DIMS = 4;

    // Back to a fresh, unused node (callbacks and captured state released).
    void Reset();

    bool Alive(uint32_t atVersion) const { return !dead && version == atVersion; }
    // False once a bound target has been destroyed (or is being destroyed).
    bool TargetAlive() const;
    // Loops that count: endless (-1) only for a positive duration.
    int EffectiveLoops() const;
    // Delay plus every loop; infinite for endless loops.
    double Span() const;
    // Span as a sequence places it: an endless tween counts one loop.
    double SpanInSequence() const;
    float EasedFraction(float fraction) const;

    // Puts the tween at newTotal seconds since it began (delay included), applying its value
    // and firing its callbacks; silent moves fire none (used when a sequence rewinds).
    void MoveTo(double newTotal, bool silent = false);
    // Back to the start value, not complete, ready to play again.
    void Rewind(bool includeDelay);
    // Jumps to the end (endless loops end after the current one), firing OnComplete, and
    // with thenKill kills it. Asked from inside the tween's own move (a callback), it happens
    // once that move has finished, so OnComplete still fires exactly once.
    void RequestComplete(bool thenKill);

    // Pool bookkeeping.
    uint32_t serial = 1;
    uint32_t index = 0;
    bool inUse = false;
    bool dead = false;
    bool nested = false;
    bool isSequence = false;
    TweenNode* parent = nullptr;

    // Settings.
    float duration = 0;
    float delay = 0;
    int loops = 1;
    EnumLoopType loopType = EnumLoopType::Restart;
    EnumEase ease = EnumEase::Undefined;
    float easeParam = Ease::DEFAULT_PARAM;
    float easePeriod = 0;
    std::shared_ptr<const AnimationCurve> easeCurve;
    EnumTweenUpdate update = EnumTweenUpdate::Normal;
    float timeScale = 1;
    bool autoKill = true;
    bool relative = false;
    bool hasIntId = false;
    int64_t intId = 0;
    std::string stringId;
    bool hasTarget = false;
    Ref<Object> target;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::function<void()> onStepComplete;

    // The driven value.
    EnumTweenProperty property = EnumTweenProperty::Undefined;
    int dims = 1;
    float startValue[MAX_VALUE_DIMS] = {};
    float endValue[MAX_VALUE_DIMS] = {};
    float change[MAX_VALUE_DIMS] = {};
    bool hasFixedStart = false;
    std::function<void(float*)> getter;
    std::function<void(const float*)> setter;
    // A single float's setter, held as given: wrapped into `setter` it would cost a heap block
    // a tween, and hits start these by the hundred.
    std::function<void(float)> floatSetter;
    Ref<SceneObject> owner;

    // Shakes.
    Vector3 shakeStrength;
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
    EnumShakeRandomness shakeMode = EnumShakeRandomness::Full;
    uint32_t seed = 0;
    std::vector<Vector3> shakePoints;
    Quaternion baseRotation;

    // Sequences.
    std::vector<SequenceItem> items;
    double lastInsertStart = 0;
    double sequencePosition = -1; // position last swept to; -1 before the start
    int sequenceLoop = 0;

    // Play state.
    double total = 0;
    int completedLoops = 0;
    bool started = false; // start values captured
    bool startFired = false;
    bool complete = false;
    bool paused = false;
    uint32_t version = 0; // bumped by kill, rewind and restart so running code can notice
    int moveDepth = 0;
    bool pendingComplete = false;
    bool pendingKill = false;

private:
    void Move(double newTotal, bool silent);
    void CompleteNow();
};

} // namespace engine
