#pragma once
#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonTrackEntry.h"

namespace engine {

class Skeleton;

// Plays animations of one skeleton data on tracks 0..2. Update advances time and fires the
// callbacks; Apply poses a skeleton from its setup pose, each track over the ones below it.
// A new animation on a busy track cross-fades from the old one over the mix duration (per pair,
// else DefaultMix). Callbacks run after the state has changed, in order; they may set or add
// animations. Track entries are pooled, so steady playing does not allocate.
class SkeletonAnimationState {
public:
    static constexpr int TRACK_COUNT = 3;
    static constexpr const char* EMPTY_ANIMATION = "<empty>";

    explicit SkeletonAnimationState(std::shared_ptr<const SkeletonData> data);
    ~SkeletonAnimationState();
    SkeletonAnimationState(const SkeletonAnimationState&) = delete;
    SkeletonAnimationState& operator=(const SkeletonAnimationState&) = delete;

    void Update(float deltaTime);
    // Local poses only; the skeleton's world transforms are for the caller to update.
    void Apply(Skeleton& skeleton);

    // Null, with an error logged, for an unknown animation or track.
    SkeletonTrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    SkeletonTrackEntry* SetAnimation(int track, const SkeletonAnimationData* animation, bool loop);
    // Queues after the last entry of the track: delay > 0 is seconds of that entry's track time;
    // delay <= 0 starts it when that entry ends, less the mix duration, plus delay.
    SkeletonTrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    SkeletonTrackEntry* AddAnimation(int track, const SkeletonAnimationData* animation, bool loop,
                                     float delay);
    // Fades the track out to the pose below it (the setup pose for track 0) over mixDuration.
    SkeletonTrackEntry* SetEmptyAnimation(int track, float mixDuration);
    SkeletonTrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    SkeletonTrackEntry* GetCurrent(int track) const;

    void SetMix(std::string_view from, std::string_view to, float duration);
    float GetMix(const SkeletonAnimationData* from, const SkeletonAnimationData* to) const;

    float TimeScale = 1;
    float DefaultMix = 0;
    // For every entry, after the entry's own callback.
    SkeletonTrackEntry::Callback OnStart, OnInterrupt, OnEnd, OnComplete;
    SkeletonTrackEntry::EventCallback OnEvent;

    const SkeletonData& Data() const { return *_data; }
    static const SkeletonAnimationData& EmptyAnimation();

private:
    enum class EnumNotice { Undefined = 0, Start, Interrupt, End, Complete, Event, Dispose };
    struct Notice {
        EnumNotice Type;
        SkeletonTrackEntry* Entry;
        const SkeletonEvent* Event;
    };

    bool ValidTrack(int track) const;
    SkeletonTrackEntry* NewEntry(int track, const SkeletonAnimationData* animation, bool loop,
                                 const SkeletonTrackEntry* previous, float mixOverride);
    SkeletonTrackEntry* Set(int track, const SkeletonAnimationData* animation, bool loop, float mixOverride);
    SkeletonTrackEntry* Add(int track, const SkeletonAnimationData* animation, bool loop, float delay,
                            float mixOverride);
    void SetCurrent(int track, SkeletonTrackEntry* entry, bool interrupt);
    void UpdateMixingFrom(SkeletonTrackEntry& to, float delta);
    void QueueEvents(SkeletonTrackEntry& entry, float from, float to);
    void FireEvents(SkeletonTrackEntry& entry, float from, float to);
    void ApplyEntry(const SkeletonTrackEntry& entry, Skeleton& skeleton, float weight,
                    bool attachments) const;
    void EndEntry(SkeletonTrackEntry* entry);
    void EndChain(SkeletonTrackEntry* entry);
    void EndQueued(SkeletonTrackEntry* entry);
    void Queue(EnumNotice type, SkeletonTrackEntry* entry, const SkeletonEvent* event = nullptr);
    void Drain();
    const SkeletonAnimationData* Find(std::string_view name) const;

    std::shared_ptr<const SkeletonData> _data;
    std::array<SkeletonTrackEntry*, TRACK_COUNT> _tracks{};
    std::vector<std::unique_ptr<SkeletonTrackEntry>> _entries;
    std::vector<SkeletonTrackEntry*> _free;
    std::vector<Notice> _notices;
    bool _draining = false;
    std::vector<std::pair<std::pair<const SkeletonAnimationData*, const SkeletonAnimationData*>, float>>
        _mixes;
};

} // namespace engine
