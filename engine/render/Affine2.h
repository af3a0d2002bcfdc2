#pragma once
#include "engine/core/Vector.h"

namespace engine {

// 2D affine map p' = (a x + c y + tx, b x + d y + ty); columns are the images of the axes.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // (this ∘ inner): first inner, then this.
    constexpr Affine2 operator*(const Affine2& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    constexpr Affine2 Inverse() const {
        float det = a * d - b * c;
        if (det == 0)
            return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    static constexpr Affine2 Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static constexpr Affine2 FromAxes(Vector2 xAxis, Vector2 yAxis, Vector2 origin) {
        return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
    }
};

} // namespace engine
