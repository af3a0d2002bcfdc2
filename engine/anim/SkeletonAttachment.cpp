/*
 * Turns an attachment's shape settings into bone-space geometry. Build makes an outline in
 * attachment space, turns it counter-clockwise, triangulates the fill and then adds a ring of
 * quads for the outline, with ToBone moving each vertex as it is stored. A picture leaves early
 * with just its four corners. Area tests and outline normals use the untransformed shape, so the
 * attachment's scale also stretches the outline's width.
 */
#include "engine/anim/SkeletonAttachment.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int ROUND_SEGMENTS = 32;
constexpr int CORNER_SEGMENTS = 6;
constexpr float PI = 3.14159265358979f;

// Stops one step short of the full turn, so the first point is not repeated and the closing edge
// has a length.
void Ellipse(std::vector<Vector2>& out, float rx, float ry) {
    for (int i = 0; i < ROUND_SEGMENTS; ++i) {
        float a = 2 * PI * static_cast<float>(i) / ROUND_SEGMENTS;
        out.push_back({std::cos(a) * rx, std::sin(a) * ry});
    }
}

void RoundedRect(std::vector<Vector2>& out, float w, float h, float r) {
    // Holds the radius between 0 and half the shorter side: a 10 by 6 rectangle with radius 8 gets
    // 3.
    r = std::fmax(0.0f, std::fmin(r, std::fmin(w, h) * 0.5f));
    float hx = w * 0.5f - r, hy = h * 0.5f - r;
    const Vector2 centres[4] = {{hx, hy}, {-hx, hy}, {-hx, -hy}, {hx, -hy}};
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= CORNER_SEGMENTS; ++i) {
            float a = PI * 0.5f * (static_cast<float>(c) + static_cast<float>(i) / CORNER_SEGMENTS);
            out.push_back(centres[c] + Vector2{std::cos(a) * r, std::sin(a) * r});
            // A sharp corner needs one point; the other steps of the arc would only repeat it.
            if (r <= 0)
                break;
        }
    }
}

// Shoelace sum; j trails i and starts at the last point, which closes the loop. Counter-clockwise
// is positive: (0,0), (1,0), (1,1), (0,1) gives 1.
float SignedArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a * 0.5f;
}

// Twice the signed area of the triangle, positive when o, a, b turn left.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Expects a counter-clockwise triangle. A point on an edge counts as inside, so it also stops that
// corner from being clipped.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a simple polygon given counter-clockwise; base offsets the indices.
bool Triangulate(const std::vector<Vector2>& p, uint16_t base, std::vector<uint16_t>& out) {
    std::vector<uint16_t> left;
    for (size_t i = 0; i < p.size(); ++i)
        left.push_back(static_cast<uint16_t>(i));
    size_t guard = 0;
    while (left.size() > 3) {
        if (++guard > p.size() * p.size())
            return false;
        bool clipped = false;
        for (size_t i = 0; i < left.size(); ++i) {
            uint16_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i],
                     ic = left[(i + 1) % left.size()];
            // Only a left turn can be an ear; reflex and straight corners are passed over.
            if (Cross(p[ia], p[ib], p[ic]) <= 1e-9f)
                continue;
            bool ear = true;
            for (uint16_t k : left) {
                if (k == ia || k == ib || k == ic)
                    continue;
                if (InTriangle(p[k], p[ia], p[ib], p[ic])) {
                    ear = false;
                    break;
                }
            }
            if (!ear)
                continue;
            out.insert(out.end(), {static_cast<uint16_t>(base + ia), static_cast<uint16_t>(base + ib),
                                   static_cast<uint16_t>(base + ic)});
            // The erase shifts the later corners, so the scan starts again from the first one.
            // Each clip removes one corner, and n points end as n - 2 triangles.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped)
            return false;
    }
    out.insert(out.end(), {static_cast<uint16_t>(base + left[0]), static_cast<uint16_t>(base + left[1]),
                           static_cast<uint16_t>(base + left[2])});
    return true;
}

} // namespace

// Order matters: scale, then rotate, then offset. With ScaleX 2, Rotation 90 and X 5, the point
// (1, 0) becomes (2, 0), then (0, 2), then (5, 2 + Y).
Vector2 SkeletonAttachment::ToBone(Vector2 p) const {
    float r = Rotation * DEG_TO_RAD, c = std::cos(r), s = std::sin(r);
    float x = p.x * ScaleX, y = p.y * ScaleY;
    return {c * x - s * y + X, s * x + c * y + Y};
}

// Clears the old mesh first, so it can be called again after a setting changes. With no fill and
// no outline width it succeeds with an empty mesh.
Status SkeletonAttachment::Build() {
    MeshPositions.clear();
    MeshColors.clear();
    MeshIndices.clear();
    std::vector<Vector2> outline;
    switch (Type) {
    case EnumSkeletonAttachment::Rect:
    case EnumSkeletonAttachment::Picture: {
        float hw = Width * 0.5f, hh = Height * 0.5f;
        outline = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        if (Width <= 0 || Height <= 0)
            return Problem("width and height must be above 0");
        if (Type == EnumSkeletonAttachment::Picture) {
            for (int i = 0; i < 4; ++i)
                Corners[i] = ToBone(outline[static_cast<size_t>(i)]);
            return {};
        }
        break;
    }
    case EnumSkeletonAttachment::Circle:
        if (Radius <= 0)
            return Problem("radius must be above 0");
        Ellipse(outline, Radius, Radius);
        break;
    case EnumSkeletonAttachment::Ellipse:
        if (Width <= 0 || Height <= 0)
            return Problem("width and height must be above 0");
        Ellipse(outline, Width * 0.5f, Height * 0.5f);
        break;
    case EnumSkeletonAttachment::RoundedRect:
        if (Width <= 0 || Height <= 0)
            return Problem("width and height must be above 0");
        RoundedRect(outline, Width, Height, CornerRadius);
        break;
    case EnumSkeletonAttachment::Polygon:
        outline = Points;
        if (outline.size() < 3)
            return Problem("a polygon needs at least 3 points");
        break;
    default:
        return Problem("unknown attachment type");
    }
    // Both the ear test and the outward normals below rely on counter-clockwise order. The
    // generated shapes already have it; a polygon's points may come either way round.
    if (SignedArea(outline) < 0)
        std::reverse(outline.begin(), outline.end());
    // Catches points on one line, and also a crossing shape whose halves cancel out, such as
    // (0,0), (1,1), (1,0), (0,1).
    if (std::fabs(SignedArea(outline)) < 1e-9f)
        return Problem("the shape has no area");
    size_t n = outline.size();
    if (HasFill) {
        for (Vector2 p : outline) {
            MeshPositions.push_back(ToBone(p));
            MeshColors.push_back(Fill);
        }
        if (!Triangulate(outline, 0, MeshIndices))
            return Problem("the polygon crosses itself");
    }
    if (OutlineWidth > 0) {
        // A ring of quads straddling the edge, mitred at the corners (mitre length capped).
        auto base = static_cast<uint16_t>(MeshPositions.size());
        float half = OutlineWidth * 0.5f;
        for (size_t i = 0; i < n; ++i) {
            Vector2 prev = outline[(i + n - 1) % n], cur = outline[i], next = outline[(i + 1) % n];
            Vector2 e0 = (cur - prev).Normalized(), e1 = (next - cur).Normalized();
            // An edge turned a quarter clockwise points out of a counter-clockwise shape, so below
            // the plus side is the outer rim and the minus side the inner.
            Vector2 n0{e0.y, -e0.x}, n1{e1.y, -e1.x};
            Vector2 m = (n0 + n1).Normalized();
            float d = Vector2::Dot(m, n1);
            // Dividing by d keeps the band's width constant around a corner. At a right angle d is
            // about 0.707, so width 4 gives half 2 and a length of about 2.83. Turns of 120
            // degrees or more use the cap, twice the half width.
            float len = d > 0.5f ? half / d : half * 2;
            MeshPositions.push_back(ToBone(cur + m * len));
            MeshPositions.push_back(ToBone(cur - m * len));
            MeshColors.push_back(Outline);
            MeshColors.push_back(Outline);
        }
        // Outer points sit at even offsets from base and inner ones at odd. The modulo joins the
        // last quad to the first: a filled square has base 4, and its last quad uses 10, 4, 5 and
        // 10, 5, 11.
        for (size_t i = 0; i < n; ++i) {
            auto o0 = static_cast<uint16_t>(base + 2 * i), i0 = static_cast<uint16_t>(o0 + 1);
            auto o1 = static_cast<uint16_t>(base + 2 * ((i + 1) % n)), i1 = static_cast<uint16_t>(o1 + 1);
            MeshIndices.insert(MeshIndices.end(), {o0, o1, i1, o0, i1, i0});
        }
    }
    // Keeps the vertex count within reach of 16-bit indices. Fill and outline together take three
    // vertices per point.
    if (MeshPositions.size() > 60000)
        return Problem("the shape has too many points");
    return {};
}

} // namespace engine
