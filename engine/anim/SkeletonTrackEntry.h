#pragma once
#include <functional>

#include "engine/anim/SkeletonAnimationData.h"

namespace engine {

// One animation played on a track of an animation state. Entries are pooled: a pointer stays
// valid until the entry's OnEnd callback has returned.
class SkeletonTrackEntry {
public:
    using Callback = std::function<void(SkeletonTrackEntry&)>;
    using EventCallback = std::function<void(SkeletonTrackEntry&, const SkeletonEvent&)>;

    const SkeletonAnimationData* Animation() const { return _animation; }
    int TrackIndex() const { return _trackIndex; }
    SkeletonTrackEntry* MixingFrom() const { return _mixingFrom; }
    SkeletonTrackEntry* Next() const { return _next; }

    bool Loop = false;
    // Seconds of the previous entry's track time before this one starts (queued entries), or
    // before it advances (the first entry of an empty track).
    float Delay = 0;
    float TrackTime = 0;
    float TimeScale = 1;
    float MixDuration = 0;
    float MixTime = 0;

    // Time within the animation: wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    // A non-looping entry that has reached its end.
    bool IsComplete() const;
    // 0 (all the entry it mixes from) .. 1 (all this one).
    float MixAlpha() const;

    Callback OnStart, OnInterrupt, OnEnd, OnComplete;
    EventCallback OnEvent;

private:
    friend class SkeletonAnimationState;
    void Reset();

    const SkeletonAnimationData* _animation = nullptr;
    int _trackIndex = 0;
    SkeletonTrackEntry* _mixingFrom = nullptr;
    SkeletonTrackEntry* _next = nullptr;
    float _trackLast = -1; // track time at the previous update; -1 before the first
    bool _ended = false;
};

} // namespace engine
