/*
 * Builds the visible part of a filled rect as a triangle list appended to the caller's vector.
 * Straight fills and full fills are one quad. Radial fills work in a unit square with y up: a
 * method and origin give a centre, a start angle and a sweep, and a fan runs from the start ray
 * through the square's corners to the end ray. Only Vertex maps these points to the real rect and
 * uv.
 */
#include "engine/ui/ImageFillMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float PI = 3.14159265358979f;

// Normalised square point (0..1, y up) to a vertex of the rect.
UIVertex Vertex(const RectF& rect, const RectF& uv, Vector2 n) {
    // v is flipped because positions have y up while the uv region starts at its top.
    return {{rect.x + n.x * rect.w, rect.y + n.y * rect.h}, {uv.x + n.x * uv.w, uv.y + (1 - n.y) * uv.h}};
}

// Where a ray from c (inside or on the unit square) at angle a leaves the square.
Vector2 Exit(Vector2 c, float a) {
    // The nearest side hit wins: from (0.5, 0.5) at angle 0, t is 0.5 and the exit is (1, 0.5).
    // Directions almost parallel to a side skip it, which avoids dividing by nearly zero.
    Vector2 d{std::cos(a), std::sin(a)};
    float t = 1e9f;
    if (d.x > 1e-6f)
        t = std::min(t, (1 - c.x) / d.x);
    else if (d.x < -1e-6f)
        t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f)
        t = std::min(t, (1 - c.y) / d.y);
    else if (d.y < -1e-6f)
        t = std::min(t, -c.y / d.y);
    return {c.x + d.x * t, c.y + d.y * t};
}

void Quad(const RectF& rect, const RectF& uv, Vector2 lo, Vector2 hi, std::vector<UIVertex>& out) {
    UIVertex a = Vertex(rect, uv, lo), b = Vertex(rect, uv, {hi.x, lo.y}), c = Vertex(rect, uv, hi),
             d = Vertex(rect, uv, {lo.x, hi.y});
    out.insert(out.end(), {a, b, c, a, c, d});
}

} // namespace

void ImageFillMesh::Build(const RectF& rect, const RectF& uv, EnumFillMethod method, int origin, float amount,
                          bool clockwise, std::vector<UIVertex>& out) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0 || rect.w <= 0 || rect.h <= 0)
        return;
    if (method == EnumFillMethod::Horizontal || method == EnumFillMethod::Vertical) {
        // Origin 1 grows from the far side: an amount of 0.25 covers 0.75 to 1. Other origins grow
        // from 0.
        bool far = origin == 1;
        float lo = far ? 1 - amount : 0, hi = far ? 1 : amount;
        if (method == EnumFillMethod::Horizontal)
            Quad(rect, uv, {lo, 0}, {hi, 1}, out);
        else
            Quad(rect, uv, {0, lo}, {1, hi}, out);
        return;
    }
    if (amount >= 1 || method == EnumFillMethod::Undefined) {
        Quad(rect, uv, {0, 0}, {1, 1}, out);
        return;
    }
    // Centre, the direction pointing into the square, and the sweep.
    Vector2 c{0.5f, 0.5f};
    float inward = 0, range = 2 * PI;
    float sign = clockwise ? -1.0f : 1.0f;
    // Keeps the table index within 0..3 for whatever origin was set.
    int o = origin & 3;
    if (method == EnumFillMethod::Radial90) {
        static constexpr Vector2 CORNER[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr float IN[4] = {45, -45, -135, 135};
        c = CORNER[o];
        inward = IN[o] * PI / 180;
        range = PI * 0.5f;
    } else if (method == EnumFillMethod::Radial180) {
        static constexpr Vector2 EDGE[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static constexpr float IN[4] = {90, 0, -90, 180};
        c = EDGE[o];
        inward = IN[o] * PI / 180;
        range = PI;
    } else {
        // The fill starts on the origin side of the centre: half a turn from its middle.
        static constexpr float START[4] = {-90, 0, 90, 180};
        // The half turn cancels the half range subtracted below, so start equals START[o].
        inward = START[o] * PI / 180 + sign * PI;
    }
    // inward is the middle of a full sweep, so the start lies half a range before it. Radial90
    // from the bottom left, clockwise, starts at 45 + 45 = 90 degrees, up the left side, and turns
    // towards 0.
    float start = inward - sign * range * 0.5f;
    float sweep = amount * range;

    // Corners strictly inside the sweep, in sweep order.
    static constexpr Vector2 SQUARE[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    struct Corner {
        float at;
        Vector2 p;
    };
    Corner inside[4];
    int count = 0;
    for (Vector2 p : SQUARE) {
        // For Radial90 one corner is the centre itself and has no direction.
        Vector2 d = p - c;
        if (d.SqrLength() < 1e-8f)
            continue;
        // Angle travelled from the start in the fill's own direction, wrapped to 0..2 PI so that
        // it compares with sweep.
        float rel = sign * (std::atan2(d.y, d.x) - start);
        rel = std::fmod(rel, 2 * PI);
        if (rel < 0)
            rel += 2 * PI;
        // Corners on either end ray are left out because Exit already yields those points; they
        // would add empty triangles.
        if (rel > 1e-5f && rel < sweep - 1e-5f)
            inside[count++] = {rel, p};
    }
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && inside[j].at < inside[j - 1].at; --j)
            std::swap(inside[j], inside[j - 1]);

    UIVertex centre = Vertex(rect, uv, c);
    Vector2 prev = Exit(c, start);
    // Stopping at each corner keeps the outline on the square. A clockwise quarter of Radial360
    // from the bottom goes (0.5, 0), (0, 0), (0, 0.5): two triangles.
    auto fan = [&](Vector2 next) {
        out.insert(out.end(), {centre, Vertex(rect, uv, prev), Vertex(rect, uv, next)});
        prev = next;
    };
    for (int i = 0; i < count; ++i)
        fan(inside[i].p);
    fan(Exit(c, start + sign * sweep));
}

} // namespace engine
