/*
 * Checks the triangle lists that the image fill builder produces, without a canvas or a renderer.
 * Two helpers reduce a list to one number, its total area or the widest angle it reaches, and
 * tables of cases compare that with the expected share or angle. The last test ties texture
 * coordinates to positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/ImageFillMesh.h"

namespace {

using namespace engine;

constexpr float PI = 3.14159265358979f;

// Reads three vertices per triangle and sums absolute areas, so winding does not matter, but
// overlapping triangles count twice. An empty list gives 0.
float Area(const std::vector<UIVertex>& t) {
    float sum = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        Vector2 a = t[i].position, b = t[i + 1].position, c = t[i + 2].position;
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}

// The widest angle, from the start direction in the fill's turning sense, that any vertex
// reaches around the centre (in the rect's normalised space).
float SweptDegrees(const std::vector<UIVertex>& t, const RectF& r, Vector2 centre, float startDeg, bool clockwise) {
    float widest = 0;
    for (const UIVertex& v : t) {
        Vector2 n{(v.position.x - r.x) / r.w - centre.x, (v.position.y - r.y) / r.h - centre.y};
        // A vertex on the centre has no direction, so its angle would mean nothing.
        if (n.SqrLength() < 1e-8f)
            continue;
        float rel = (clockwise ? -1.0f : 1.0f) * (std::atan2(n.y, n.x) * 180 / PI - startDeg);
        // Adding two turns keeps the value positive for fmod. A vertex on the start edge can come
        // out a hair below zero and wrap to nearly 360, which the next check turns back into 0.
        rel = std::fmod(rel + 720.0f, 360.0f);
        if (rel > 359.9f)
            rel = 0;
        widest = std::max(widest, rel);
    }
    return widest;
}

// The radial amounts end on multiples of 45 degrees, where the area share equals the amount.
// Elsewhere it does not: 0.2 of a full turn from an edge's middle sweeps 72 degrees and covers
// about 0.209 of the rect.
TEST(ImageFillMeshTest, FillsCoverTheRightShareOfTheRect) {
    struct Case {
        const char* name;
        EnumFillMethod method;
        int origin;
        float amount;
        bool clockwise;
        float areaShare;
    } cases[] = {
        {"horizontal half from the left", EnumFillMethod::Horizontal, 0, 0.5f, true, 0.5f},
        {"vertical quarter from the top", EnumFillMethod::Vertical, 1, 0.25f, true, 0.25f},
        {"radial 360 half", EnumFillMethod::Radial360, 0, 0.5f, true, 0.5f},
        {"radial 360 quarter reaches a corner", EnumFillMethod::Radial360, 0, 0.25f, true, 0.25f},
        {"radial 360 an eighth", EnumFillMethod::Radial360, 1, 0.125f, false, 0.125f},
        {"radial 180 half", EnumFillMethod::Radial180, 0, 0.5f, false, 0.5f},
        {"radial 90 half is a diagonal", EnumFillMethod::Radial90, 0, 0.5f, true, 0.5f},
        {"nothing", EnumFillMethod::Radial360, 0, 0, true, 0},
        {"everything", EnumFillMethod::Radial90, 2, 1, true, 1},
    };
    const RectF rect{-100, -50, 200, 100};
    for (const Case& c : cases) {
        std::vector<UIVertex> tris;
        ImageFillMesh::Build(rect, {0, 0, 1, 1}, c.method, c.origin, c.amount, c.clockwise, tris);
        EXPECT_NEAR(Area(tris), c.areaShare * rect.w * rect.h, 1e-1) << c.name;
        EXPECT_EQ(tris.size() % 3, 0u) << c.name;
    }
}

TEST(ImageFillMeshTest, RadialFillsSweepTheirAmountOfTheTurn) {
    // The 3 to 1 rect shows that angles are measured in normalised space: half of a Radial90 ends
    // on the diagonal, which is 45 degrees there but about 18 in plain units.
    const RectF rect{0, 0, 300, 100};
    struct Case {
        EnumFillMethod method;
        int origin;
        bool clockwise;
        Vector2 centre;
        float startDeg, range;
    } cases[] = {
        {EnumFillMethod::Radial360, 0, true, {0.5f, 0.5f}, -90, 360},
        {EnumFillMethod::Radial360, 3, false, {0.5f, 0.5f}, 180, 360},
        {EnumFillMethod::Radial180, 0, false, {0.5f, 0}, 0, 180},
        {EnumFillMethod::Radial180, 0, true, {0.5f, 0}, 180, 180},
        {EnumFillMethod::Radial90, 0, true, {0, 0}, 90, 90},
    };
    for (const Case& c : cases)
        for (float amount : {0.2f, 0.5f, 0.8f}) {
            std::vector<UIVertex> tris;
            ImageFillMesh::Build(rect, {0, 0, 1, 1}, c.method, c.origin, amount, c.clockwise, tris);
            EXPECT_NEAR(SweptDegrees(tris, rect, c.centre, c.startDeg, c.clockwise), amount * c.range, 0.05f)
                << "method " << static_cast<int>(c.method) << " origin " << c.origin << " amount " << amount;
        }
}

TEST(ImageFillMeshTest, TextureCoordinatesFollowThePositions) {
    std::vector<UIVertex> tris;
    // A sprite in the right half of its texture; the fill keeps the left half of it.
    ImageFillMesh::Build({0, 0, 100, 100}, {0.5f, 0, 0.5f, 1}, EnumFillMethod::Horizontal, 0, 0.5f, true, tris);
    ASSERT_EQ(tris.size(), 6u);
    for (const UIVertex& v : tris) {
        EXPECT_NEAR(v.uv.x, 0.5f + v.position.x / 100 * 0.5f, 1e-6);
        EXPECT_NEAR(v.uv.y, 1 - v.position.y / 100, 1e-6) << "v runs down the texture";
        EXPECT_LE(v.position.x, 50.0f);
    }
}

} // namespace
