#pragma once
#include <limits>

namespace engine {

// The standard easing curves; Undefined stands for the tween's default ease.
enum class EnumEase {
    Undefined = 0,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Maps a linear fraction 0..1 to an eased one. Every ease gives exactly 0 at 0 and 1 at 1.
class Ease {
public:
    // Overshoot of the Back eases, or amplitude of the Elastic ones; NaN takes the ease's default
    // (1.70158 overshoot, amplitude 1). A period of 0 takes the Elastic default (0.3, 0.45 in-out).
    static constexpr float DEFAULT_PARAM = std::numeric_limits<float>::quiet_NaN();

    static float Evaluate(EnumEase ease, float t, float overshootOrAmplitude = DEFAULT_PARAM,
                          float period = 0);
};

} // namespace engine
