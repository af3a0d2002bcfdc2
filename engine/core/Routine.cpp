#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

using P = Routine::promise_type;

P::Suspend P::await_transform(WaitSeconds w) {
    kind = WaitKind::GameTime;
    issuedFrame = Time::FrameCount();
    until = Time::TimeSinceStart() + w.seconds;
    return {};
}

P::Suspend P::await_transform(WaitRealSeconds w) {
    kind = WaitKind::RealTime;
    issuedFrame = Time::FrameCount();
    until = Time::RealTimeSinceStart() + w.seconds;
    return {};
}

P::Suspend P::await_transform(NextFrame) {
    kind = WaitKind::Frame;
    issuedFrame = Time::FrameCount();
    return {};
}

P::Suspend P::await_transform(EndOfFrame) {
    kind = WaitKind::EndOfFrame;
    issuedFrame = Time::FrameCount();
    return {};
}

P::Suspend P::await_transform(WaitUntil w) {
    kind = WaitKind::Predicate;
    issuedFrame = Time::FrameCount();
    predicate = std::move(w.predicate);
    return {};
}

bool RoutineChildAwaiter::await_ready() {
    // Already finished after its first run: the caller goes straight on.
    if (!routine.Begin()) return true;
    parent->kind = Routine::WaitKind::Child;
    parent->child = routine._h;
    return false;
}

void RoutineChildAwaiter::await_resume() {
    parent->child = {};
    parent->kind = Routine::WaitKind::None;
    if (auto e = routine.Exception()) std::rethrow_exception(e);
}

bool Routine::Begin() {
    if (!_h || _h.done()) return false;
    _h.resume();
    return !_h.done();
}

bool Routine::Ready(promise_type& p, RoutinePhase phase) {
    // Time is a sum of frame steps, so it drifts from the exact multiple; a microsecond is far
    // below a frame and far above the drift of a long session.
    constexpr double EPS = 1e-6;
    const bool laterFrame = Time::FrameCount() > p.issuedFrame;
    switch (p.kind) {
    case WaitKind::None: return phase == RoutinePhase::Frame;
    case WaitKind::Frame: return phase == RoutinePhase::Frame && laterFrame;
    case WaitKind::EndOfFrame: return phase == RoutinePhase::EndOfFrame;
    case WaitKind::GameTime:
        return phase == RoutinePhase::Frame && laterFrame && Time::TimeSinceStart() + EPS >= p.until;
    case WaitKind::RealTime:
        return phase == RoutinePhase::Frame && laterFrame && Time::RealTimeSinceStart() + EPS >= p.until;
    case WaitKind::Predicate: return phase == RoutinePhase::Frame && laterFrame && (!p.predicate || p.predicate());
    case WaitKind::Child: return false;
    }
    return false;
}

bool Routine::StepHandle(Handle h, RoutinePhase phase) {
    promise_type& p = h.promise();
    if (p.kind == WaitKind::Child) {
        if (StepHandle(p.child, phase)) return true; // child still running
        // The child finished: the caller resumes below, in the same step.
    } else if (!Ready(p, phase)) {
        return true;
    }
    p.kind = WaitKind::None;
    p.predicate = nullptr;
    h.resume();
    return !h.done();
}

bool Routine::Step(RoutinePhase phase) {
    if (!_h || _h.done()) return false;
    return StepHandle(_h, phase);
}

} // namespace engine
