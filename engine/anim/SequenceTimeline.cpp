/*
 * Plays a sequence by moving a position along its sorted items, firing callbacks it crosses and
 * moving nested tweens to their local time. MoveTo turns a loop and fraction into one Sweep per
 * loop passed plus a last partial one. The node keeps sequencePosition and sequenceLoop between
 * calls, so each move continues where the previous one ended. A callback or child may kill the
 * sequence, so its version is checked after each and false is passed up at once.
 */
#include "engine/anim/SequenceTimeline.h"

#include <algorithm>

#include "engine/anim/TweenNode.h"

namespace engine {

namespace {

// Sweeps the timeline from one position to another within a loop: forward in start order,
// backward in reverse. Callbacks fire when their time is crossed (forward: from < t <= to,
// backward: to <= t < from); nested tweens move only once reached.
bool Sweep(TweenNode& seq, double from, double to, bool silent) {
    uint32_t v = seq.version;
    if (to >= from) {
        for (size_t i = 0; i < seq.items.size(); ++i) {
            SequenceItem& item = seq.items[i];
            // Relies on the start order kept by Insert: everything behind this item starts later
            // still.
            if (item.start > to)
                break;
            if (!item.tween) {
                if (!silent && item.start > from && item.callback) {
                    item.callback();
                    if (!seq.Alive(v))
                        return false;
                }
                continue;
            }
            TweenNode* child = item.tween;
            double local = std::min(to - item.start, child->SpanInSequence());
            // A finished child rests at its full span, so later sweeps pass over it without
            // touching its target.
            if (child->started && child->total == local)
                continue;
            child->MoveTo(local, silent);
            if (!seq.Alive(v))
                return false;
        }
    } else {
        for (size_t i = seq.items.size(); i-- > 0;) {
            SequenceItem& item = seq.items[i];
            if (!item.tween) {
                // The half-open ranges keep a yoyo turn from firing twice: a callback at the very
                // end fires going forward (t <= to) and is left out going back (t < from).
                if (!silent && item.start >= to && item.start < from && item.callback) {
                    item.callback();
                    if (!seq.Alive(v))
                        return false;
                }
                continue;
            }
            TweenNode* child = item.tween;
            if (!child->started)
                continue;
            double local = std::clamp(to - item.start, 0.0, child->SpanInSequence());
            if (child->total == local)
                continue;
            child->MoveTo(local, silent);
            if (!seq.Alive(v))
                return false;
        }
    }
    seq.sequencePosition = to;
    return true;
}

} // namespace

bool SequenceTimeline::MoveTo(TweenNode& seq, int loop, double fraction, bool silent) {
    double length = seq.duration;
    bool linear = !seq.easeCurve && (seq.ease == EnumEase::Undefined || seq.ease == EnumEase::Linear);
    // The linear case stays in double, while an ease goes through float. The fraction is used as
    // given; odd yoyo loops are not mirrored here.
    double position = linear ? fraction * length
                             : static_cast<double>(seq.EasedFraction(static_cast<float>(fraction))) * length;
    bool yoyo = seq.loopType == EnumLoopType::Yoyo;
    int at = seq.sequenceLoop;
    if (loop < at) {
        Rewind(seq);
        at = 0;
    }
    // Long jumps play only the last two or three full loops: from 0 to 10 skips 8 and plays 8 and
    // 9, from 0 to 7 skips 4 and plays 4, 5 and 6. Callbacks in skipped loops do not fire.
    if (loop - at > 2)
        at += (loop - at - 2) & ~1; // skipped loops keep the direction's parity
    while (at < loop) {
        bool backward = yoyo && at % 2 == 1;
        if (!Sweep(seq, seq.sequencePosition, backward ? 0 : length, silent))
            return false;
        ++at;
        seq.sequenceLoop = at;
        if (!yoyo)
            Rewind(seq);
        // Rewind has just set sequenceLoop to 0, so the count is stored again.
        seq.sequenceLoop = at;
    }
    seq.sequenceLoop = loop;
    return Sweep(seq, seq.sequencePosition, position, silent);
}

void SequenceTimeline::Rewind(TweenNode& seq) {
    // Going latest first lets the earliest tween write last, so its start value wins where several
    // move the same thing.
    for (size_t i = seq.items.size(); i-- > 0;) {
        TweenNode* child = seq.items[i].tween;
        if (child && child->started && !child->dead)
            child->MoveTo(0, true);
    }
    // A position below 0 lets the next forward sweep cross, and so fire, callbacks placed at time
    // 0.
    seq.sequencePosition = -1;
    seq.sequenceLoop = 0;
}

void SequenceTimeline::Insert(TweenNode& seq, SequenceItem item) {
    // An equal start goes behind those already there, so items at the same time run in the order
    // they were added.
    auto at = std::upper_bound(seq.items.begin(), seq.items.end(), item.start,
                               [](double t, const SequenceItem& i) { return t < i.start; });
    seq.items.insert(at, std::move(item));
}

} // namespace engine
