/*
 * Works out an entry's playback position, completion and mix weight from its track time, and
 * clears entries for reuse by the pool.
 */
#include "engine/anim/SkeletonTrackEntry.h"

#include <cmath>

namespace engine {

namespace {
constexpr float TIME_EPSILON = 1e-4f;
}

float SkeletonTrackEntry::AnimationTime() const {
    float duration = _animation ? _animation->Duration : 0;
    if (duration <= 0)
        return 0;
    if (!Loop)
        return std::fmin(TrackTime, duration);
    // The epsilon counts a loop as finished slightly early. With duration 1 and track time 1.99995
    // this gives 2 loops and a remainder of -0.00005, which fmax turns into 0.
    float loops = std::floor((TrackTime + TIME_EPSILON) / duration);
    return std::fmax(0.0f, TrackTime - loops * duration);
}

bool SkeletonTrackEntry::IsComplete() const {
    return !Loop && _animation && TrackTime + TIME_EPSILON >= _animation->Duration;
}

float SkeletonTrackEntry::MixAlpha() const {
    if (!_mixingFrom || MixDuration <= 0)
        return 1;
    return std::fmin(1.0f, MixTime / MixDuration);
}

// Clearing the callbacks also frees whatever they captured, and nothing carries over to the next
// use.
void SkeletonTrackEntry::Reset() {
    _animation = nullptr;
    _trackIndex = 0;
    _mixingFrom = nullptr;
    _next = nullptr;
    _trackLast = -1;
    _ended = false;
    Loop = false;
    Delay = TrackTime = MixDuration = MixTime = 0;
    TimeScale = 1;
    OnStart = nullptr;
    OnInterrupt = nullptr;
    OnEnd = nullptr;
    OnComplete = nullptr;
    OnEvent = nullptr;
}

} // namespace engine
