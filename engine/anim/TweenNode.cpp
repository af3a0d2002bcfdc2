/*
 * Turns an elapsed time into a loop number, a fraction and a finished flag, applies the value and
 * fires the callbacks. MoveTo wraps Move, holding off recycling and settling completion or kill
 * requests that arrived during the move. Move captures start values on leaving the delay, hands
 * sequences to SequenceTimeline and other tweens to TweenProperty, then stores the new play state
 * before firing onUpdate, onStepComplete and onComplete in that order. After each callback it
 * checks the version, since the callback may have killed or rewound the node.
 */
#include "engine/anim/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/SequenceTimeline.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/TweenProperty.h"

namespace engine {

namespace {

// Keeps the manager from recycling nodes while any tween code is on the stack.
struct BusyGuard {
    BusyGuard() { TweenManager::Instance().EnterBusy(); }
    ~BusyGuard() { TweenManager::Instance().LeaveBusy(); }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
};

// Limits the onStepComplete calls of one move: a jump across 1000 loops fires 64, yet
// completedLoops still advances by 1000.
constexpr int MAX_STEP_CALLBACKS_PER_MOVE = 64;

} // namespace

void TweenNode::Reset() {
    uint32_t keepSerial = serial;
    uint32_t keepIndex = index;
    // The two vectors are carried over emptied so that their capacity serves the next tween. The
    // serial must survive too, or an old handle could match the reused node.
    std::vector<Vector3> keepPoints = std::move(shakePoints);
    std::vector<SequenceItem> keepItems = std::move(items);
    keepPoints.clear();
    keepItems.clear();
    *this = TweenNode();
    serial = keepSerial;
    index = keepIndex;
    shakePoints = std::move(keepPoints);
    items = std::move(keepItems);
}

bool TweenNode::TargetAlive() const {
    if (!hasTarget)
        return true;
    Object* t = target.Get();
    return t && !t->IsDestroying();
}

int TweenNode::EffectiveLoops() const {
    if (loops < 0)
        return duration > 0 ? -1 : 1;
    return std::max(loops, 1);
}

double TweenNode::Span() const {
    int l = EffectiveLoops();
    if (l < 0)
        return std::numeric_limits<double>::infinity();
    // A delay of 0.5 with three loops of 2 seconds gives 6.5; the delay is counted once, not per
    // loop.
    return static_cast<double>(delay) + static_cast<double>(duration) * l;
}

double TweenNode::SpanInSequence() const {
    int l = EffectiveLoops();
    return static_cast<double>(delay) + static_cast<double>(duration) * (l < 0 ? 1 : l);
}

float TweenNode::EasedFraction(float fraction) const {
    if (easeCurve) {
        if (fraction <= 0)
            return easeCurve->Evaluate(0);
        return easeCurve->Evaluate(fraction);
    }
    EnumEase e = ease;
    if (e == EnumEase::Undefined) {
        bool linearByDefault = isSequence || property == EnumTweenProperty::ShakePosition ||
                               property == EnumTweenProperty::ShakeRotation ||
                               property == EnumTweenProperty::ShakeScale;
        e = linearByDefault ? EnumEase::Linear : TweenManager::Instance().DefaultEase();
    }
    return Ease::Evaluate(e, fraction, easeParam, easePeriod);
}

void TweenNode::MoveTo(double newTotal, bool silent) {
    if (dead)
        return;
    BusyGuard busy;
    ++moveDepth;
    Move(newTotal, silent);
    --moveDepth;
    if (moveDepth == 0 && (pendingComplete || pendingKill)) {
        bool kill = pendingKill;
        // The flags are cleared first because CompleteNow calls MoveTo, which reaches this same
        // check at depth zero again.
        pendingComplete = pendingKill = false;
        if (!dead && !complete)
            CompleteNow();
        if (kill && !dead)
            TweenManager::Instance().Kill(*this, true);
    }
}

void TweenNode::Move(double newTotal, bool silent) {
    if (!TargetAlive()) {
        // A bound target that is gone ends the tween quietly; a sequence just skips the tween.
        if (!nested)
            TweenManager::Instance().Kill(*this, false);
        return;
    }
    uint32_t v = version;
    double span = Span();
    double t = std::max(newTotal, 0.0);
    // Snapping to the span makes the later finished test exact; an endless tween has an infinite
    // span and is not caught here.
    if (t >= span - TIME_EPSILON)
        t = span;
    total = t;
    double local = t - delay;
    if (local < -TIME_EPSILON) {
        // Inside the delay: a tween that already ran (a rewound or yoyoing parent) shows its start.
        if (started) {
            if (isSequence)
                SequenceTimeline::Rewind(*this);
            else
                TweenProperty::Apply(*this, 0, 0);
            completedLoops = 0;
            complete = false;
        }
        return;
    }
    local = std::max(local, 0.0);
    if (!started) {
        // Capturing waits until the delay is over, so the tween starts from the value its target
        // has at that moment.
        if (!isSequence && !TweenProperty::Capture(*this))
            return;
        started = true;
    }
    if (!startFired && !silent) {
        startFired = true;
        if (onStart) {
            onStart();
            if (!Alive(v))
                return;
        }
    }

    int l = EffectiveLoops();
    double d = duration;
    bool finished = false;
    int loop = 0;
    double frac = 0;
    int completed = 0;
    if (d <= 0) {
        finished = true;
        loop = l - 1;
        frac = 1;
        completed = l;
    } else if (l > 0 && local >= d * l - TIME_EPSILON) {
        finished = true;
        loop = l - 1;
        frac = 1;
        completed = l;
    } else {
        double n = local / d;
        double whole = std::floor(n);
        // Converting a double beyond the int range is undefined, so very large loop numbers are
        // capped before the cast.
        loop = whole > 2.0e9 ? 2000000000 : static_cast<int>(whole);
        frac = n - whole;
        // A time just past a boundary shows the end of the loop before it. With duration 1 and
        // local 2.000001, loop 2 becomes loop 1 at fraction 1, with 2 loops completed.
        if (loop > 0 && frac * d < TIME_EPSILON) {
            loop -= 1;
            frac = 1;
            completed = loop + 1;
        } else {
            completed = loop;
        }
    }
    // Odd loops run backward: fraction 0.25 of loop 1 gives 0.75. A two-loop yoyo therefore
    // finishes at 0, on its start value.
    bool backward = loopType == EnumLoopType::Yoyo && loop % 2 == 1;
    double f = backward ? 1 - frac : frac;
    if (isSequence) {
        if (!SequenceTimeline::MoveTo(*this, loop, f, silent))
            return;
    } else if (!TweenProperty::Apply(*this, loop, EasedFraction(static_cast<float>(f)))) {
        return;
    }
    if (!Alive(v))
        return;
    // The state is stored before the callbacks so that they see the new position. After a backward
    // move previous exceeds completed, and no step callbacks fire.
    int previous = completedLoops;
    completedLoops = completed;
    bool wasComplete = complete;
    complete = finished;
    if (!silent && onUpdate) {
        onUpdate();
        if (!Alive(v))
            return;
    }
    if (!silent && onStepComplete) {
        for (int i = previous; i < completed && i - previous < MAX_STEP_CALLBACKS_PER_MOVE; ++i) {
            onStepComplete();
            if (!Alive(v))
                return;
        }
    }
    // Further moves that stay at the end find wasComplete set, so onComplete does not repeat.
    if (finished && !wasComplete && !silent) {
        if (onComplete) {
            onComplete();
            if (!Alive(v))
                return;
        }
        if (autoKill && !nested)
            TweenManager::Instance().Kill(*this, true);
    }
}

void TweenNode::Rewind(bool includeDelay) {
    if (dead)
        return;
    BusyGuard busy;
    // Stops a Move that is still running from writing its older state over the rewound one. The
    // started and startFired flags are kept, so start values are not captured again and onStart
    // does not fire twice.
    ++version;
    if (started) {
        if (isSequence)
            SequenceTimeline::Rewind(*this);
        else
            TweenProperty::Apply(*this, 0, 0);
    }
    total = includeDelay ? 0 : delay;
    completedLoops = 0;
    complete = false;
}

void TweenNode::CompleteNow() {
    // An infinite span cannot be jumped to. With 2 loops completed, loops becomes 3 and the target
    // is the delay plus 3 durations; the tween stays finite afterwards.
    if (EffectiveLoops() < 0)
        loops = completedLoops + 1;
    MoveTo(Span());
}

void TweenNode::RequestComplete(bool thenKill) {
    if (dead)
        return;
    if (moveDepth > 0) {
        pendingComplete = true;
        pendingKill = pendingKill || thenKill;
        return;
    }
    BusyGuard busy;
    if (!complete)
        CompleteNow();
    if (thenKill && !dead)
        TweenManager::Instance().Kill(*this, true);
}

} // namespace engine
