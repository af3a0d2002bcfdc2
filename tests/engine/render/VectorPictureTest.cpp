/*
 * Tests vector pictures from the JSON text to the finished surface. Parsing must refuse broken
 * input with a message that says where the fault is, the rasterizer must leave out polygons whose
 * numbers it cannot handle, and a valid picture must come out with its shapes painted in the order
 * listed. The rasterizer is also tested directly, because code can hand it points that the parser
 * would refuse.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/render/ShapeRasterizer.h"
#include "engine/render/VectorPicture.h"

namespace {

using engine::ShapeRasterizer;
using engine::VectorPicture;

struct BadCase {
    std::string json;
    // Only a part of the error text needs to match, so a row can check just the words that matter
    // to it.
    const char* message;
};

TEST(VectorPictureTest, BrokenPicturesNameTheFileShapeAndField) {
    // Shapes are numbered from zero, so a fault in the second one is reported as shape 1. Values
    // such as 1e39 are beyond the largest float, about 3.4e38, while 1e30 still fits and is
    // refused by the range check. The last row nests 200 arrays, more than the 128 allowed.
    const BadCase cases[] = {
        {"[1, 2]", "picture hero.json: not a JSON object"},
        {R"({"height": 4, "shapes": []})", "picture hero.json: field \"width\" is missing"},
        {R"({"width": 0, "height": 4, "shapes": []})", "must be 1 to 4096"},
        {R"({"width": 4, "height": 4})", "field \"shapes\" must be an array"},
        {R"({"width": 4, "height": 4, "shapes": [{"type": "rect", "x": 0, "y": 0, "w": 1}]})",
         "picture hero.json: shape 0: field \"h\" is missing"},
        {R"({"width": 4, "height": 4, "shapes": [{"type": "circle", "cx": 1, "cy": 1, "r": 1},
             {"type": "star"}]})",
         "shape 1: field \"type\" is not a known shape: \"star\""},
        {R"({"width": 4, "height": 4, "shapes": [{"type": "circle", "cx": 1, "cy": 1, "r": 1, "fill": "red"}]})",
         "shape 0: field \"fill\" must be a colour"},
        {R"({"width": 4, "height": 4, "shapes": [{"type": "polygon", "points": [[0, 0], [1, 1]]}]})",
         "shape 0: field \"points\" needs at least 3 points"},
        {R"({"width": 4, "height": 4, "shapes": [{"type": "line", "points": [[0, 0], [1]]}]})",
         "field \"points\" must be an array of [x, y]"},
        // Finite but huge: areas and crossings of such points overflow to infinity and NaN.
        {R"({"width": 4, "height": 4, "shapes": [{"type": "rect", "x": 0, "y": 0, "w": 1, "h": 1},
             {"type": "polygon", "points": [[0, 0], [1e30, 1], [0, 1e30]], "fill": "#ffffff"}]})",
         "picture hero.json: shape 1: field \"points\" must hold numbers from -1000000 to 1000000"},
        {R"({"width": 4, "height": 4, "shapes": [{"type": "circle", "cx": 1, "cy": 1, "r": 1e300}]})",
         "picture hero.json: shape 0: field \"r\" must be a number from -1000000 to 1000000"},
        {R"({"width": 1e300, "height": 4, "shapes": []})", "field \"width\" must be a number from"},
        {R"({"width": 4, "height": 4, "pivot": [0.5, -1e39], "shapes": []})", "field \"pivot\" must be"},
        {R"({"width": 4, "height": 4, "shapes": [{"type": "line", "points": [[0, 0], [1, 1]], "width": 1e39}]})",
         "shape 0: field \"width\" must be a number from"},
        {std::string(200, '[') + std::string(200, ']'), "picture hero.json: nested deeper than 128"},
    };
    for (const BadCase& c : cases) {
        auto pic = VectorPicture::Parse(c.json, "hero.json");
        // Must stop the test on failure, as the next line reads an error that exists only when
        // parsing failed.
        ASSERT_FALSE(pic) << c.json;
        EXPECT_NE(pic.Error().Text().find(c.message), std::string::npos) << pic.Error().Text();
    }
}

// Points the picture reader refuses can still reach the rasterizer from code: a polygon holding one
// is left out, and the others draw as before.
TEST(VectorPictureTest, RasterizerLeavesOutPolygonsItCannotDraw) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const ShapeRasterizer::Polygon square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    // The rows cover different failures: finite but huge points, points whose differences overflow
    // a float (3e38 - -3e38), infinity, NaN, and a coordinate beyond the limit.
    const std::vector<ShapeRasterizer::Polygon> undrawable = {
        {{0, 0}, {1e30f, 1}, {0, 1e30f}},
        {{-3e38f, -3e38f}, {3e38f, -3e38f}, {3e38f, 3e38f}, {-3e38f, 3e38f}},
        {{0, 0}, {inf, 2}, {0, 4}},
        {{0, 0}, {2, nan}, {0, 4}},
        {{1, 1}, {ShapeRasterizer::MAX_COORDINATE * 2, 1}, {1, 3}},
    };
    for (const auto& bad : undrawable) {
        ShapeRasterizer raster(8, 8);
        // The bad polygon shares a call with a good one, which must still be painted red. The blue
        // fill that follows has only the bad one and must change nothing.
        raster.Fill({bad, square}, {1, 0, 0, 1});
        raster.Fill({bad}, {0, 0, 1, 1});
        EXPECT_FLOAT_EQ(raster.PixelAt(2, 2).r, 1.0f);
        EXPECT_FLOAT_EQ(raster.PixelAt(2, 2).b, 0.0f) << "nothing drawn from the bad polygon alone";
        // Pixel (6, 6) lies outside the 4x4 square, so any colour there would have come from the
        // bad polygon.
        EXPECT_EQ(raster.PixelAt(6, 6).a, 0.0f);
    }
    ShapeRasterizer raster(8, 8);
    // Radii of infinity and NaN give an outline that cannot be drawn, so the canvas stays empty.
    raster.Fill({ShapeRasterizer::Ellipse({4, 4}, inf, nan)}, {1, 1, 1, 1});
    EXPECT_EQ(raster.PixelAt(4, 4).a, 0.0f);
    const float m = ShapeRasterizer::MAX_COORDINATE;
    // Coordinates exactly at the limit are accepted. This square covers the whole canvas, so its
    // last pixel is filled as well.
    raster.Fill({{{-m, -m}, {m, -m}, {m, m}, {-m, m}}}, {0, 1, 0, 1});
    EXPECT_FLOAT_EQ(raster.PixelAt(7, 7).g, 1.0f) << "a polygon at the limit still draws";
}

uint32_t At(SDL_Surface* s, int x, int y) {
    // The pitch is in bytes, so the row offset is divided by 4 to count pixels.
    return static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
}

TEST(VectorPictureTest, ShapesRasteriseInOrderWithSmoothEdges) {
    auto pic = VectorPicture::Parse(R"({"width": 40, "height": 20, "shapes": [
        {"type": "rect", "x": 0, "y": 0, "w": 20, "h": 20, "fill": "#ff000080"},
        {"type": "roundRect", "x": 20, "y": 0, "w": 20, "h": 20, "radius": 6, "fill": "#00ff00"},
        {"type": "line", "points": [[0, 10], [40, 10]], "width": 2, "fill": "#0000ff"},
        {"type": "polygon", "points": [[0, 0], [4, 0], [0, 4]], "outline": "#ffffff", "outlineWidth": 1}
      ]})",
                                    "t.json");
    ASSERT_TRUE(pic) << pic.Error().Text();
    SDL_Surface* s = pic->Rasterise();
    ASSERT_NE(s, nullptr);
    // The picture writes alpha last (#ff000080), while the surface holds it first (0x80FF0000).
    EXPECT_EQ(At(s, 10, 5), 0x80FF0000u) << "half-transparent red";
    EXPECT_EQ(At(s, 30, 5), 0xFF00FF00u);
    // The corner's circle has its centre at (26, 6) and radius 6. The middle of this pixel is
    // about 7.8 away, so it stays empty, and the red rectangle ends just before x 20.
    EXPECT_EQ(At(s, 20, 0) >> 24, 0u) << "rounded corner is empty";
    EXPECT_EQ(At(s, 39, 0) >> 24, 0u);
    EXPECT_EQ(At(s, 25, 10), 0xFF0000FFu) << "line over the shapes";
    // The line is centred on y 10 and covers 9 to 11, which is rows 9 and 10.
    uint32_t edge = At(s, 25, 8);
    EXPECT_EQ(edge & 0xFFFFFF, 0x00FF00u) << "line is 2 px wide: row 8 is still the green";
    // Green is read here because the red rectangle below has none, so it can come only from the
    // white outline. The triangle has no fill of its own.
    EXPECT_GT(At(s, 2, 0) >> 8 & 0xFF, 60u) << "white outline along the triangle's top edge";
    SDL_FreeSurface(s);
}

} // namespace
