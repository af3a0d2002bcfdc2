/*
 * Turns a linear fraction into an eased one with a closed formula per ease and no stored state.
 * Evaluate settles the ends first, then picks the formula, handing the elastic and bounce families
 * to helpers. In-out eases join two half-size curves that meet at 0.5. Back and Elastic results
 * can leave the 0..1 range between the ends, so callers must accept values outside it.
 */
#include "engine/anim/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr float HALF_PI = PI * 0.5f;
constexpr float BACK_OVERSHOOT = 1.70158f;

float OutBounce(float t) {
    if (t < 1 / 2.75f)
        return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Penner's elastic: an amplitude below 1 is raised to 1, as the original formulation does.
float Elastic(EnumEase ease, float t, float amplitude, float period) {
    bool inOut = ease == EnumEase::InOutElastic;
    // A zero, negative or NaN period fails the comparison and takes the default.
    float p = period > 0 ? period : (inOut ? 0.45f : 0.3f);
    // NaN must be replaced first: it would fail the test below and spread through asin into the
    // result.
    float a = std::isnan(amplitude) ? 1.0f : amplitude;
    float s;
    if (a < 1) {
        a = 1;
        s = p / 4;
    } else {
        // This shift makes the sine equal -1/a at zero, so the wave there is -1 for any amplitude
        // and the curve meets its end value. Amplitude 1 gives p/4, the same as the branch above;
        // amplitude 2 gives p/12.
        s = p / (2 * PI) * std::asin(1 / a);
    }
    // The growing wave, used for u from -1 to 0. The easing-out halves write out the same wave
    // with a decaying power.
    auto wave = [&](float u) { return a * std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * PI) / p); };
    switch (ease) {
    case EnumEase::InElastic:
        return -wave(t - 1);
    case EnumEase::OutElastic:
        return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * PI) / p) + 1;
    default: {
        // Maps t to -1..1. At u = 0 the first half gives -0.5 * -1 = 0.5 and the second gives -0.5
        // + 1 = 0.5, so they join.
        float u = t * 2 - 1;
        if (u < 0)
            return -0.5f * wave(u);
        return a * std::pow(2.0f, -10 * u) * std::sin((u - s) * (2 * PI) / p) * 0.5f + 1;
    }
    }
}

} // namespace

float Ease::Evaluate(EnumEase ease, float t, float overshootOrAmplitude, float period) {
    // The ends are returned exactly because some formulas only come close: InExpo at 0 would give
    // 2^-10, about 0.001. Returning here also clamps fractions outside 0..1 and keeps the square
    // roots of the Circ eases from going negative.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    // Used by the Back eases only. Elastic receives the raw parameter, since its own default for
    // NaN is 1.
    float s = std::isnan(overshootOrAmplitude) ? BACK_OVERSHOOT : overshootOrAmplitude;
    switch (ease) {
    case EnumEase::Undefined:
    case EnumEase::Linear:
        return t;
    case EnumEase::InSine:
        return 1 - std::cos(t * HALF_PI);
    case EnumEase::OutSine:
        return std::sin(t * HALF_PI);
    case EnumEase::InOutSine:
        return -0.5f * (std::cos(PI * t) - 1);
    case EnumEase::InQuad:
        return t * t;
    case EnumEase::OutQuad:
        return -t * (t - 2);
    case EnumEase::InOutQuad:
        return t < 0.5f ? 2 * t * t : -2 * t * t + 4 * t - 1;
    case EnumEase::InCubic:
        return t * t * t;
    case EnumEase::OutCubic: {
        float u = t - 1;
        return u * u * u + 1;
    }
    case EnumEase::InOutCubic: {
        if (t < 0.5f)
            return 4 * t * t * t;
        // In the second half u runs from -1 to 0, so at t = 0.5 this gives 0.5 * -1 + 1 = 0.5,
        // matching the first half. The Quart, Quint and Circ versions use the same mapping.
        float u = 2 * t - 2;
        return 0.5f * u * u * u + 1;
    }
    case EnumEase::InQuart:
        return t * t * t * t;
    case EnumEase::OutQuart: {
        float u = t - 1;
        return 1 - u * u * u * u;
    }
    case EnumEase::InOutQuart: {
        if (t < 0.5f)
            return 8 * t * t * t * t;
        float u = 2 * t - 2;
        return 1 - 0.5f * u * u * u * u;
    }
    case EnumEase::InQuint:
        return t * t * t * t * t;
    case EnumEase::OutQuint: {
        float u = t - 1;
        return u * u * u * u * u + 1;
    }
    case EnumEase::InOutQuint: {
        if (t < 0.5f)
            return 16 * t * t * t * t * t;
        float u = 2 * t - 2;
        return 0.5f * u * u * u * u * u + 1;
    }
    case EnumEase::InExpo:
        return std::pow(2.0f, 10 * (t - 1));
    case EnumEase::OutExpo:
        return 1 - std::pow(2.0f, -10 * t);
    case EnumEase::InOutExpo:
        return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
    case EnumEase::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case EnumEase::OutCirc: {
        float u = t - 1;
        return std::sqrt(1 - u * u);
    }
    case EnumEase::InOutCirc: {
        if (t < 0.5f)
            return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
        float u = 2 * t - 2;
        return 0.5f * (std::sqrt(1 - u * u) + 1);
    }
    case EnumEase::InBack:
        // Dips below 0 before rising: with the default overshoot, t = 0.5 gives about -0.088.
        // OutBack mirrors this and gives about 1.088 there.
        return t * t * ((s + 1) * t - s);
    case EnumEase::OutBack: {
        float u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    case EnumEase::InOutBack: {
        float k = s * 1.525f;
        float u = t * 2;
        if (u < 1)
            return 0.5f * (u * u * ((k + 1) * u - k));
        // Shifts the second half to -1..0; at its start the bracket is -1, giving 0.5 * (-1 + 2) =
        // 0.5.
        u -= 2;
        return 0.5f * (u * u * ((k + 1) * u + k) + 2);
    }
    case EnumEase::InElastic:
    case EnumEase::OutElastic:
    case EnumEase::InOutElastic:
        return Elastic(ease, t, overshootOrAmplitude, period);
    case EnumEase::InBounce:
        // The easing-in bounce is the easing-out one reversed in both time and value.
        return 1 - OutBounce(1 - t);
    case EnumEase::OutBounce:
        return OutBounce(t);
    case EnumEase::InOutBounce:
        // Each half runs a full bounce at double speed and half height: t = 0.25 gives (1 -
        // 0.765625) * 0.5, about 0.117.
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) * 0.5f : OutBounce(2 * t - 1) * 0.5f + 0.5f;
    }
    // A value outside the enumerators falls through to here and is treated as linear.
    return t;
}

} // namespace engine
