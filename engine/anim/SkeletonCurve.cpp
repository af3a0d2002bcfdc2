/*
 * Maps the time fraction between two keys to progress. For a Bezier curve, Apply first solves x(s)
 * = t for the curve parameter s, then evaluates y at that s.
 */
#include "engine/anim/SkeletonCurve.h"

#include <cmath>

namespace engine {

namespace {

// One coordinate of the curve; the end points 0 and 1 are built in, so the first term drops out.
float Cubic(float p1, float p2, float s) {
    float u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

float CubicSlope(float p1, float p2, float s) {
    float u = 1 - s;
    return 3 * u * u * p1 + 6 * u * s * (p2 - p1) + 3 * s * s * (1 - p2);
}

} // namespace

float SkeletonCurve::Apply(float t) const {
    if (t <= 0)
        return 0;
    // A stepped curve holds its key's value even at 1; the change comes with the next key.
    if (t >= 1)
        return Type == EnumSkeletonCurve::Stepped ? 0 : 1;
    switch (Type) {
    case EnumSkeletonCurve::Stepped:
        return 0;
    case EnumSkeletonCurve::Bezier: {
        // Newton steps on x(s) = t, falling back to bisection where the slope is flat.
        float s = t;
        for (int i = 0; i < 6; ++i) {
            float err = Cubic(X1, X2, s) - t;
            if (std::fabs(err) < 1e-5f)
                return Cubic(Y1, Y2, s);
            float slope = CubicSlope(X1, X2, s);
            if (std::fabs(slope) < 1e-4f)
                break;
            // With X1 = 0, X2 = 1 and t = 0.25, x(0.25) is 0.15625 and the slope 1.125, so s moves
            // to about 0.333.
            s -= err / slope;
            if (s < 0 || s > 1)
                break;
        }
        // Bisection relies on x rising with s, which holds while X1 and X2 lie in 0..1.
        float lo = 0, hi = 1;
        s = t;
        for (int i = 0; i < 24; ++i) {
            float x = Cubic(X1, X2, s);
            if (std::fabs(x - t) < 1e-5f)
                break;
            if (x < t)
                lo = s;
            else
                hi = s;
            s = (lo + hi) * 0.5f;
        }
        return Cubic(Y1, Y2, s);
    }
    default:
        return t;
    }
}

} // namespace engine
