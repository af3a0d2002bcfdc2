/*
 * Fills polygons by scanline: Fill turns them into directed edges, samples each pixel row at
 * several heights, gathers coverage per pixel and blends the colour over the canvas. Ellipse,
 * RoundedRect and Stroke only build polygons to hand to Fill. Shapes passed in one call merge into
 * one area, so a translucent colour is not applied twice where they overlap, while separate calls
 * blend in call order. PixelAt and CopyTo divide the alpha back out when reading.
 */
#include "engine/render/ShapeRasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Vertical coverage comes in steps of 1/4, whereas AddSpan measures x exactly at each sample
// height.
constexpr int SUB_ROWS = 4;

// A side stored with y0 < y1; dir remembers whether it originally ran towards larger y (1) or
// smaller y (-1).
struct Edge {
    float x0, y0, x1, y1;
    int dir;
};

// Comparisons with NaN are false, so the size test rejects NaN points too. Fewer than three points
// enclose no area.
bool Drawable(const ShapeRasterizer::Polygon& p) {
    return p.size() >= 3 && std::all_of(p.begin(), p.end(), [](const Vector2& v) {
               return std::fabs(v.x) <= ShapeRasterizer::MAX_COORDINATE &&
                      std::fabs(v.y) <= ShapeRasterizer::MAX_COORDINATE;
           });
}

// A whole count from `want`, kept within [low, high]; NaN gives `low`.
int Steps(float want, int low, int high) {
    if (!(want > static_cast<float>(low)))
        return low;
    // The limit is tested before the cast because converting a float outside the int range is
    // undefined.
    return want < static_cast<float>(high) ? static_cast<int>(want) : high;
}

// Shoelace sum, of which Fill uses only the sign: (0,0), (1,0), (1,1), (0,1) gives 1, and the same
// points backwards give -1.
float SignedArea(const ShapeRasterizer::Polygon& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Adds coverage `amount` for the horizontal span [xa, xb) to a row, with partial end pixels.
void AddSpan(std::vector<float>& row, float xa, float xb, float amount) {
    float width = static_cast<float>(row.size());
    xa = std::clamp(xa, 0.0f, width);
    xb = std::clamp(xb, 0.0f, width);
    if (!(xb > xa)) // also when either is NaN
        return;
    // The span [1.25, 3.5) adds 0.75 to pixel 1, 1 to pixel 2 and 0.5 to pixel 3, each times
    // amount.
    int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
    if (ia == ib) {
        row[ia] += (xb - xa) * amount;
        return;
    }
    row[ia] += (static_cast<float>(ia + 1) - xa) * amount;
    for (int i = ia + 1; i < ib; ++i)
        row[i] += amount;
    // After clamping, xb can equal the row width, which puts ib one past the last pixel.
    if (ib < static_cast<int>(row.size()))
        row[ib] += (xb - static_cast<float>(ib)) * amount;
}
} // namespace

ShapeRasterizer::ShapeRasterizer(int width, int height)
    : _width(std::max(1, width)), _height(std::max(1, height)),
      _rgba(static_cast<size_t>(_width) * _height * 4, 0.0f), _coverage(static_cast<size_t>(_width), 0.0f) {}

void ShapeRasterizer::Fill(const std::vector<Polygon>& polygons, Color color) {
    std::vector<Edge> edges;
    float minY = 1e30f, maxY = -1e30f;
    for (const Polygon& poly : polygons) {
        if (!Drawable(poly))
            continue;
        // Overlapping shapes of opposite orientation would sum to winding 0 and cut a hole, so
        // polygons with negative area are walked backwards.
        bool reverse = SignedArea(poly) < 0;
        for (size_t i = 0, n = poly.size(); i < n; ++i) {
            Vector2 u = poly[reverse ? n - 1 - i : i];
            // Reversed with n = 4, i = 0 runs from point 3 to 2, and i = 3 from point 0 back to 3.
            Vector2 v = poly[reverse ? (2 * n - 2 - i) % n : (i + 1) % n];
            // A horizontal side crosses no sample height, and its zero height would be a divisor
            // below.
            if (u.y == v.y)
                continue;
            int dir = v.y > u.y ? 1 : -1;
            if (dir < 0)
                std::swap(u, v);
            edges.push_back({u.x, u.y, v.x, v.y, dir});
            minY = std::min(minY, u.y);
            maxY = std::max(maxY, v.y);
        }
    }
    if (edges.empty())
        return;
    // Drawable points keep minY and maxY finite and far inside the int range.
    int rowStart = std::max(0, static_cast<int>(std::floor(minY)));
    int rowEnd = std::min(_height, static_cast<int>(std::ceil(maxY)));
    std::vector<std::pair<float, int>> crossings;
    for (int row = rowStart; row < rowEnd; ++row) {
        std::fill(_coverage.begin(), _coverage.end(), 0.0f);
        bool touched = false;
        for (int sub = 0; sub < SUB_ROWS; ++sub) {
            // Samples lie at 0.125, 0.375, 0.625 and 0.875 of the row.
            float sy = static_cast<float>(row) + (static_cast<float>(sub) + 0.5f) / SUB_ROWS;
            crossings.clear();
            for (const Edge& e : edges) {
                // The range is half-open, so a corner shared by two stacked edges counts once and
                // the winding still returns to 0.
                if (sy < e.y0 || sy >= e.y1)
                    continue;
                float t = (sy - e.y0) / (e.y1 - e.y0);
                crossings.push_back({e.x0 + (e.x1 - e.x0) * t, e.dir});
            }
            if (crossings.size() < 2)
                continue;
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            // Winding is constant between neighbouring crossings, and non-zero means inside.
            // Shapes covering 1..5 and 3..8 give -1, -2, -1, so the spans 1..3, 3..5 and 5..8 are
            // each added once.
            for (size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].second;
                if (winding != 0) {
                    AddSpan(_coverage, crossings[i].first, crossings[i + 1].first, 1.0f / SUB_ROWS);
                    touched = true;
                }
            }
        }
        if (!touched)
            continue;
        float* out = &_rgba[static_cast<size_t>(row) * _width * 4];
        for (int x = 0; x < _width; ++x) {
            // Partial spans meeting in one pixel may round to just above 1, which would make keep
            // negative for an opaque colour.
            float cov = std::min(1.0f, _coverage[x]);
            if (cov <= 0)
                continue;
            float a = color.a * cov;
            float keep = 1 - a;
            float* p = out + x * 4;
            // Source-over on premultiplied values: opaque red at half coverage on an empty pixel
            // stores red 0.5 and alpha 0.5, which PixelAt returns as red 1, alpha 0.5.
            p[0] = color.r * a + p[0] * keep;
            p[1] = color.g * a + p[1] * keep;
            p[2] = color.b * a + p[2] * keep;
            p[3] = a + p[3] * keep;
        }
    }
}

// The coordinates are not checked and must lie inside the canvas. Zero alpha returns early because
// it cannot be divided by.
Color ShapeRasterizer::PixelAt(int x, int y) const {
    const float* p = &_rgba[(static_cast<size_t>(y) * _width + x) * 4];
    if (p[3] <= 0)
        return Color::Clear();
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

void ShapeRasterizer::CopyTo(uint32_t* pixels) const {
    // The v > 0 test sends negatives and NaN to 0; adding 0.5 rounds to nearest, so 0.5 becomes
    // 128.
    auto byte = [](float v) { return v > 0 ? static_cast<uint32_t>(std::min(v, 1.0f) * 255.0f + 0.5f) : 0u; };
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            Color c = PixelAt(x, y);
            pixels[static_cast<size_t>(y) * _width + x] =
                byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
        }
}

ShapeRasterizer::Polygon ShapeRasterizer::Ellipse(Vector2 centre, float rx, float ry) {
    float r = std::max(std::abs(rx), std::abs(ry));
    // The side count grows with the larger radius: 100 gives 80 sides, and 10 is raised to 16.
    int segments = Steps(r * 0.8f, 16, 256);
    Polygon p;
    p.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        float t = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(segments);
        p.push_back({centre.x + rx * std::cos(t), centre.y + ry * std::sin(t)});
    }
    return p;
}

ShapeRasterizer::Polygon ShapeRasterizer::RoundedRect(float x, float y, float w, float h, float radius) {
    // Limiting the radius to half the shorter side keeps the arcs from overlapping; a negative
    // radius gives a plain rectangle.
    radius = std::max(0.0f, std::min(radius, std::min(w, h) * 0.5f));
    if (radius <= 0)
        return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    int steps = Steps(radius * 0.4f, 4, 64);
    Polygon p;
    // Corner centres in drawing order, each with the angle its arc starts at.
    const Vector2 centres[4] = {{x + w - radius, y + radius},
                                {x + w - radius, y + h - radius},
                                {x + radius, y + h - radius},
                                {x + radius, y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        float start = (-90.0f + 90.0f * static_cast<float>(corner)) * DEG_TO_RAD;
        // Both arc ends are included, so the straight sides arise between the last point of one
        // corner and the first of the next.
        for (int i = 0; i <= steps; ++i) {
            float t = start + (90.0f * DEG_TO_RAD) * static_cast<float>(i) / static_cast<float>(steps);
            p.push_back({centres[corner].x + radius * std::cos(t), centres[corner].y + radius * std::sin(t)});
        }
    }
    return p;
}

// Appends one quad per segment and one circle per point. The pieces overlap, so they belong in a
// single Fill call to come out as one even stroke.
void ShapeRasterizer::Stroke(const Polygon& points, bool closed, float width, std::vector<Polygon>& out) {
    if (points.empty() || width <= 0)
        return;
    float half = width * 0.5f;
    size_t n = points.size();
    // A closed path has one more segment, from the last point to the first; an open path of one
    // point has none and becomes a dot.
    size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        Vector2 a = points[i], b = points[(i + 1) % n];
        Vector2 along = (b - a).Normalized();
        if (along.SqrLength() == 0)
            continue;
        Vector2 normal{-along.y * half, along.x * half};
        out.push_back({a + normal, b + normal, b - normal, a - normal});
    }
    // Round joins and caps.
    for (const Vector2& p : points)
        out.push_back(Ellipse(p, half, half));
}

} // namespace engine
