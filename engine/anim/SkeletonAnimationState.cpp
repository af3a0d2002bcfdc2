/*
 * Plays animations on a fixed set of tracks, cross-fading from one to the next and reporting
 * progress through callbacks. A track points to its current entry, which links to the entries it
 * is fading from (_mixingFrom) and to what is queued behind it (_next). Update moves time and
 * Apply writes the pose, so they can run at different moments of a frame. Changes never call back
 * directly: they queue notices, which Drain delivers once the tracks are consistent again. Ended
 * entries return to a free list through a Dispose notice and are used again.
 */
#include "engine/anim/SkeletonAnimationState.h"

#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Frame steps of 1/60 s summed in floats land a hair short of round times.
constexpr float TIME_EPSILON = 1e-4f;
constexpr int INITIAL_ENTRIES = 8;
// Counts the current entry, so at most three older ones fade beneath it.
constexpr int MAX_MIX_DEPTH = 4;
constexpr int MAX_LOOPS_PER_UPDATE = 64;

// Counts a mark as reached up to TIME_EPSILON early. Events, loop ends, fades and queue switches
// share this tolerance, so they agree on what has already happened.
bool Reached(float mark, float time) {
    return time + TIME_EPSILON >= mark;
}

} // namespace

const SkeletonAnimationData& SkeletonAnimationState::EmptyAnimation() {
    // One instance with no timelines and zero duration serves all states. Applying it adds
    // nothing, so fading to it lets the track sink back to the pose beneath.
    static const SkeletonAnimationData empty = [] {
        SkeletonAnimationData a;
        a.Name = EMPTY_ANIMATION;
        return a;
    }();
    return empty;
}

SkeletonAnimationState::SkeletonAnimationState(std::shared_ptr<const SkeletonData> data)
    : _data(std::move(data)) {
    _entries.reserve(INITIAL_ENTRIES);
    _free.reserve(INITIAL_ENTRIES);
    for (int i = 0; i < INITIAL_ENTRIES; ++i) {
        _entries.push_back(std::make_unique<SkeletonTrackEntry>());
        _free.push_back(_entries.back().get());
    }
    _notices.reserve(32);
}

SkeletonAnimationState::~SkeletonAnimationState() = default;

bool SkeletonAnimationState::ValidTrack(int track) const {
    if (track >= 0 && track < TRACK_COUNT)
        return true;
    Log::Error(_data->FileName + ": no track " + std::to_string(track) + " (tracks are 0 to " +
               std::to_string(TRACK_COUNT - 1) + ")");
    return false;
}

const SkeletonAnimationData* SkeletonAnimationState::Find(std::string_view name) const {
    const SkeletonAnimationData* a = _data->FindAnimation(name);
    if (!a)
        Log::Error(_data->FileName + ": no animation \"" + std::string(name) + "\"");
    return a;
}

SkeletonTrackEntry* SkeletonAnimationState::GetCurrent(int track) const {
    return track >= 0 && track < TRACK_COUNT ? _tracks[static_cast<size_t>(track)] : nullptr;
}

void SkeletonAnimationState::SetMix(std::string_view from, std::string_view to, float duration) {
    const SkeletonAnimationData* a = Find(from);
    const SkeletonAnimationData* b = Find(to);
    if (!a || !b)
        return;
    // The pair is ordered: a mix from walk to run says nothing about run to walk. Setting a pair
    // again replaces its duration.
    for (auto& m : _mixes) {
        if (m.first.first == a && m.first.second == b) {
            m.second = duration;
            return;
        }
    }
    _mixes.push_back({{a, b}, duration});
}

float SkeletonAnimationState::GetMix(const SkeletonAnimationData* from,
                                     const SkeletonAnimationData* to) const {
    for (const auto& m : _mixes)
        if (m.first.first == from && m.first.second == to)
            return m.second;
    return DefaultMix;
}

SkeletonTrackEntry* SkeletonAnimationState::NewEntry(int track, const SkeletonAnimationData* animation,
                                                     bool loop, const SkeletonTrackEntry* previous,
                                                     float mixOverride) {
    if (_free.empty()) {
        _entries.push_back(std::make_unique<SkeletonTrackEntry>());
        // Room for every entry is reserved now, so handing them back in Drain does not have to
        // allocate.
        _free.reserve(_entries.size());
        _free.push_back(_entries.back().get());
    }
    SkeletonTrackEntry* e = _free.back();
    _free.pop_back();
    e->Reset();
    e->_animation = animation;
    e->_trackIndex = track;
    e->Loop = loop;
    // A negative override means look the mix up by pair; with nothing before it on the track, the
    // entry starts without a fade.
    e->MixDuration = mixOverride >= 0 ? mixOverride : previous ? GetMix(previous->_animation, animation) : 0;
    return e;
}

SkeletonTrackEntry* SkeletonAnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    if (!ValidTrack(track))
        return nullptr;
    const SkeletonAnimationData* a = Find(name);
    return a ? Set(track, a, loop, -1) : nullptr;
}

SkeletonTrackEntry* SkeletonAnimationState::SetAnimation(int track, const SkeletonAnimationData* animation,
                                                         bool loop) {
    if (!ValidTrack(track) || !animation)
        return nullptr;
    return Set(track, animation, loop, -1);
}

SkeletonTrackEntry* SkeletonAnimationState::AddAnimation(int track, std::string_view name, bool loop,
                                                         float delay) {
    if (!ValidTrack(track))
        return nullptr;
    const SkeletonAnimationData* a = Find(name);
    return a ? Add(track, a, loop, delay, -1) : nullptr;
}

SkeletonTrackEntry* SkeletonAnimationState::AddAnimation(int track, const SkeletonAnimationData* animation,
                                                         bool loop, float delay) {
    if (!ValidTrack(track) || !animation)
        return nullptr;
    return Add(track, animation, loop, delay, -1);
}

SkeletonTrackEntry* SkeletonAnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (!ValidTrack(track))
        return nullptr;
    // Clamped at 0 because NewEntry would take a negative value as a request to look the mix up.
    return Set(track, &EmptyAnimation(), false, std::fmax(0.0f, mixDuration));
}

SkeletonTrackEntry* SkeletonAnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    if (!ValidTrack(track))
        return nullptr;
    return Add(track, &EmptyAnimation(), false, delay, std::fmax(0.0f, mixDuration));
}

SkeletonTrackEntry* SkeletonAnimationState::Set(int track, const SkeletonAnimationData* animation, bool loop,
                                                float mixOverride) {
    auto t = static_cast<size_t>(track);
    bool interrupt = true;
    if (SkeletonTrackEntry* current = _tracks[t]) {
        EndQueued(current->_next);
        current->_next = nullptr;
        if (current->_trackLast < 0) {
            // Never advanced: replace it outright, mixing from what it was mixing from.
            _tracks[t] = current->_mixingFrom;
            current->_mixingFrom = nullptr;
            Queue(EnumNotice::Interrupt, current);
            EndEntry(current);
            interrupt = false;
        }
    }
    SkeletonTrackEntry* entry = NewEntry(track, animation, loop, _tracks[t], mixOverride);
    SetCurrent(track, entry, interrupt);
    Drain();
    return entry;
}

SkeletonTrackEntry* SkeletonAnimationState::Add(int track, const SkeletonAnimationData* animation, bool loop,
                                                float delay, float mixOverride) {
    auto t = static_cast<size_t>(track);
    // The new entry goes behind the last one queued, and its mix and delay are worked out against
    // that one.
    SkeletonTrackEntry* last = _tracks[t];
    while (last && last->_next)
        last = last->_next;
    SkeletonTrackEntry* entry = NewEntry(track, animation, loop, last, mixOverride);
    if (!last) {
        // Delay has two meanings: on a track's current entry it is a wait that Update counts down,
        // on a queued entry it is the track time of the entry before at which to take over.
        entry->Delay = std::fmax(0.0f, delay);
        SetCurrent(track, entry, true);
        Drain();
        return entry;
    }
    if (delay <= 0) {
        float duration = last->_animation->Duration;
        if (duration > 0) {
            // A delay of 0 or less is measured from the end of the loop in progress, less the
            // fade. With duration 1, track time 2.3, mix 0.2 and delay 0, the switch comes at 3 -
            // 0.2 = 2.8.
            if (last->Loop)
                delay += duration * (1 + std::floor((last->TrackTime + TIME_EPSILON) / duration));
            else
                delay += std::fmax(duration, last->TrackTime);
            delay -= entry->MixDuration;
        } else {
            // Without a length there is no end to wait for, so the switch is due at the next
            // Update that advances the entry.
            delay = last->TrackTime;
        }
    }
    entry->Delay = std::fmax(0.0f, delay);
    last->_next = entry;
    return entry;
}

void SkeletonAnimationState::SetCurrent(int track, SkeletonTrackEntry* entry, bool interrupt) {
    auto t = static_cast<size_t>(track);
    SkeletonTrackEntry* from = _tracks[t];
    _tracks[t] = entry;
    entry->_mixingFrom = nullptr;
    if (from) {
        if (interrupt)
            Queue(EnumNotice::Interrupt, from);
        if (entry->MixDuration > 0) {
            entry->_mixingFrom = from;
            entry->MixTime = 0;
            // Many quick changes would chain fades without end; the oldest ones go.
            SkeletonTrackEntry* e = entry;
            for (int depth = 0; e->_mixingFrom; ++depth, e = e->_mixingFrom) {
                if (depth + 1 >= MAX_MIX_DEPTH) {
                    // Cutting the chain here drops the oldest fades at once, whatever weight they
                    // still had.
                    EndChain(e->_mixingFrom);
                    e->_mixingFrom = nullptr;
                    break;
                }
            }
        } else {
            EndChain(from);
        }
    }
    Queue(EnumNotice::Start, entry);
}

void SkeletonAnimationState::ClearTrack(int track) {
    if (!ValidTrack(track))
        return;
    auto t = static_cast<size_t>(track);
    SkeletonTrackEntry* current = _tracks[t];
    if (!current)
        return;
    // Waiting entries get End and Dispose too, though they never started. The track stops without
    // a fade or an Interrupt notice.
    EndQueued(current->_next);
    current->_next = nullptr;
    _tracks[t] = nullptr;
    EndChain(current);
    Drain();
}

void SkeletonAnimationState::ClearTracks() {
    for (int i = 0; i < TRACK_COUNT; ++i)
        ClearTrack(i);
}

void SkeletonAnimationState::Update(float deltaTime) {
    float delta = deltaTime * TimeScale;
    for (int i = 0; i < TRACK_COUNT; ++i) {
        SkeletonTrackEntry* e = _tracks[static_cast<size_t>(i)];
        if (!e)
            continue;
        float d = delta * e->TimeScale;
        if (e->Delay > 0) {
            e->Delay -= d;
            if (e->Delay > 0)
                continue;
            // The part of the step beyond the wait is played: a wait of 0.05 with a step of 0.08
            // leaves 0.03.
            d = -e->Delay;
            e->Delay = 0;
        }
        // -1 marks the first advance, so that events at time 0 still count as ahead.
        float from = e->_trackLast < 0 ? -1 : e->TrackTime;
        e->TrackTime += d;
        e->_trackLast = e->TrackTime;
        QueueEvents(*e, from, e->TrackTime);
        if (SkeletonTrackEntry* next = e->_next; next && Reached(next->Delay, e->TrackTime)) {
            float over = std::fmax(0.0f, e->TrackTime - next->Delay);
            // The overshoot is turned back into unscaled time and then into the new entry's scale:
            // 0.06 past the mark at scale 2, with the next at scale 1, starts it at 0.03.
            next->TrackTime = e->TimeScale > 0 ? over / e->TimeScale * next->TimeScale : 0;
            next->Delay = 0;
            e->_next = nullptr;
            next->_next = nullptr;
            SetCurrent(i, next, true);
            // The queue behind the new entry moves with it.
            continue;
        }
        UpdateMixingFrom(*e, delta);
    }
    Drain();
}

void SkeletonAnimationState::UpdateMixingFrom(SkeletonTrackEntry& to, float delta) {
    SkeletonTrackEntry* from = to._mixingFrom;
    if (!from)
        return;
    // Older fades move first, so one that finishes in this step is gone before its parent's own
    // fade is checked. Fading entries keep playing but queue no events or completions.
    UpdateMixingFrom(*from, delta);
    from->TrackTime += delta * from->TimeScale;
    from->_trackLast = from->TrackTime;
    // Fades run on the state's time and ignore the entries' own TimeScale, so changing an entry's
    // speed does not alter its fade.
    to.MixTime += delta;
    if (Reached(to.MixDuration, to.MixTime)) {
        to.MixTime = to.MixDuration;
        to._mixingFrom = nullptr;
        EndChain(from);
    }
}

void SkeletonAnimationState::QueueEvents(SkeletonTrackEntry& entry, float from, float to) {
    float duration = entry._animation->Duration;
    if (duration <= 0) {
        // An animation of no length completes on its first advance, or never if it loops.
        if (!entry.Loop && from < 0)
            Queue(EnumNotice::Complete, &entry);
        return;
    }
    if (!entry.Loop) {
        FireEvents(entry, from < 0 ? -1 : std::fmin(from, duration), std::fmin(to, duration));
        // True only in the step that crosses the end, so Complete comes once although track time
        // runs on.
        if (!Reached(duration, from) && Reached(duration, to))
            Queue(EnumNotice::Complete, &entry);
        return;
    }
    int lastLoop = from < 0 ? -1 : static_cast<int>(std::floor((from + TIME_EPSILON) / duration));
    int loop = static_cast<int>(std::floor((to + TIME_EPSILON) / duration));
    int first = lastLoop < 0 ? 0 : lastLoop;
    // After a huge step only the latest loops are reported; events and completions of earlier ones
    // are dropped.
    if (loop - first > MAX_LOOPS_PER_UPDATE)
        first = loop - MAX_LOOPS_PER_UPDATE;
    for (int k = first; k <= loop; ++k) {
        float base = static_cast<float>(k) * duration;
        // Each loop is scanned in its own time, and only the loop already begun starts part-way.
        // With duration 1, a step from 0.9 to 2.1 scans 0.9 to 1, the whole next loop, then up to
        // 0.1, with two completions.
        float start = k == lastLoop ? from - base : -1;
        float end = k == loop ? to - base : duration;
        FireEvents(entry, start, end);
        if (k < loop)
            Queue(EnumNotice::Complete, &entry);
    }
}

void SkeletonAnimationState::FireEvents(SkeletonTrackEntry& entry, float from, float to) {
    for (const SkeletonEvent& ev : entry._animation->Events) {
        // Stopping here relies on Events being in ascending time.
        if (!Reached(ev.Time, to))
            break;
        // Uses the same tolerance as the test above, so an event at 0.5 fired when time was
        // 0.49995 is not fired again from there.
        if (!Reached(ev.Time, from))
            Queue(EnumNotice::Event, &entry, &ev);
    }
}

// Rebuilds bones and tints from the setup pose on each call, so changes made to them by hand do
// not last. Attachments are left alone and stay until something switches them. World transforms
// are not updated here.
void SkeletonAnimationState::Apply(Skeleton& skeleton) {
    skeleton.SetBonesToSetupPose();
    for (SkeletonSlot& s : skeleton.Slots())
        s.Tint = s.Data->Tint;
    for (const SkeletonTrackEntry* e : _tracks) {
        if (!e || e->Delay > 0)
            continue;
        // A fresh base for each track makes it blend over the result of the tracks before it,
        // while entries within one track share a base.
        skeleton.SnapshotBase();
        ApplyEntry(*e, skeleton, 1, true);
    }
}

void SkeletonAnimationState::ApplyEntry(const SkeletonTrackEntry& entry, Skeleton& skeleton, float weight,
                                        bool attachments) const {
    float mix = entry.MixAlpha();
    // The fading entry gets what the newer one leaves. With mix alphas 0.5, 0.4 and 1 from newest
    // to oldest, the weights are 0.5, 0.2 and 0.3, which sum to 1. Only the current entry may
    // switch attachments.
    if (entry._mixingFrom)
        ApplyEntry(*entry._mixingFrom, skeleton, weight * (1 - mix), false);
    entry._animation->Apply(skeleton, entry.AnimationTime(), weight * mix, attachments);
}

void SkeletonAnimationState::EndEntry(SkeletonTrackEntry* entry) {
    // Without this check an entry ended twice would enter the free list twice and could then be
    // given to two tracks.
    if (entry->_ended)
        return;
    entry->_ended = true;
    Queue(EnumNotice::End, entry);
    Queue(EnumNotice::Dispose, entry);
}

void SkeletonAnimationState::EndChain(SkeletonTrackEntry* entry) {
    while (entry) {
        // Read the link before cutting it; cleared links keep an ended entry from leading to
        // others that are reused.
        SkeletonTrackEntry* older = entry->_mixingFrom;
        entry->_mixingFrom = nullptr;
        EndEntry(entry);
        entry = older;
    }
}

void SkeletonAnimationState::EndQueued(SkeletonTrackEntry* entry) {
    while (entry) {
        SkeletonTrackEntry* later = entry->_next;
        entry->_next = nullptr;
        EndEntry(entry);
        entry = later;
    }
}

void SkeletonAnimationState::Queue(EnumNotice type, SkeletonTrackEntry* entry, const SkeletonEvent* event) {
    _notices.push_back({type, entry, event});
}

// Delivers notices in the order queued, to the entry's own callback first and the state's second.
// A callback may change tracks: the nested Drain returns at once and its notices are reached by
// this loop.
void SkeletonAnimationState::Drain() {
    if (_draining)
        return;
    _draining = true;
    // Callbacks may queue more notices; copies guard against a callback replacing itself.
    for (size_t i = 0; i < _notices.size(); ++i) {
        Notice n = _notices[i];
        SkeletonTrackEntry& e = *n.Entry;
        auto run = [&e](const SkeletonTrackEntry::Callback& own, const SkeletonTrackEntry::Callback& all) {
            if (own) {
                SkeletonTrackEntry::Callback cb = own;
                cb(e);
            }
            if (all) {
                SkeletonTrackEntry::Callback cb = all;
                cb(e);
            }
        };
        switch (n.Type) {
        case EnumNotice::Start:
            run(e.OnStart, OnStart);
            break;
        case EnumNotice::Interrupt:
            run(e.OnInterrupt, OnInterrupt);
            break;
        case EnumNotice::End:
            run(e.OnEnd, OnEnd);
            break;
        case EnumNotice::Complete:
            run(e.OnComplete, OnComplete);
            break;
        case EnumNotice::Event:
            if (e.OnEvent) {
                SkeletonTrackEntry::EventCallback cb = e.OnEvent;
                cb(e, *n.Event);
            }
            if (OnEvent) {
                SkeletonTrackEntry::EventCallback cb = OnEvent;
                cb(e, *n.Event);
            }
            break;
        case EnumNotice::Dispose:
            // Dispose is queued right after End, so End callbacks still see the entry's data. From
            // here on it may be handed out again, so a pointer kept to it no longer means the same
            // playback.
            e.Reset();
            _free.push_back(&e);
            break;
        default:
            break;
        }
    }
    _notices.clear();
    _draining = false;
}

} // namespace engine
