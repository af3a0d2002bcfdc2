#pragma once

namespace engine {

enum class EnumSkeletonCurve { Undefined = 0, Linear, Stepped, Bezier };

// How a key eases into the next one. Bezier takes the two inner control points of a cubic
// running from (0, 0) to (1, 1), x being time and y progress.
struct SkeletonCurve {
    EnumSkeletonCurve Type = EnumSkeletonCurve::Linear;
    float X1 = 0, Y1 = 0, X2 = 1, Y2 = 1;

    // Progress (0..1) at the fraction t (0..1) of the way between two keys.
    float Apply(float t) const;
};

} // namespace engine
