#pragma once

namespace engine {

class TweenNode;
struct SequenceItem;

// Drives a sequence's nested tweens and callbacks from the sequence's own position.
class SequenceTimeline {
public:
    // Brings the timeline to fraction `fraction` of loop `loop` (after the sequence's own
    // ease), finishing the loops passed on the way. False when the sequence died meanwhile.
    static bool MoveTo(TweenNode& sequence, int loop, double fraction, bool silent);
    // Puts every nested tween back at its start, latest first, without callbacks.
    static void Rewind(TweenNode& sequence);
    // Places a nested tween or callback, keeping the items in start order.
    static void Insert(TweenNode& sequence, SequenceItem item);
};

} // namespace engine
