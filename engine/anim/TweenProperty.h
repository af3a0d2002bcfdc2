#pragma once

namespace engine {

class TweenNode;

// Reads and writes what a tween drives: a custom value or a transform property (shakes too).
class TweenProperty {
public:
    // Captures the start value when the tween first runs; false when its transform is gone.
    static bool Capture(TweenNode& node);
    // Writes the value at an eased fraction of loop `loop`; false when its transform is gone
    // (the tween is then killed without callbacks, or skipped when nested).
    static bool Apply(TweenNode& node, int loop, float easedFraction);
};

} // namespace engine
