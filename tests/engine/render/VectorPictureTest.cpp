#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/VectorPicture.h"

namespace {

using engine::VectorPicture;

struct BadCase {
    const char* json;
    const char* message;
};

TEST(VectorPictureTest, BrokenPicturesNameTheFileShapeAndField) {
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
    };
    for (const BadCase& c : cases) {
        VectorPicture pic;
        std::string error;
        EXPECT_FALSE(VectorPicture::Parse(c.json, "hero.json", pic, error)) << c.json;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

uint32_t At(SDL_Surface* s, int x, int y) {
    return static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
}

TEST(VectorPictureTest, ShapesRasteriseInOrderWithSmoothEdges) {
    VectorPicture pic;
    std::string error;
    ASSERT_TRUE(VectorPicture::Parse(R"({"width": 40, "height": 20, "shapes": [
        {"type": "rect", "x": 0, "y": 0, "w": 20, "h": 20, "fill": "#ff000080"},
        {"type": "roundRect", "x": 20, "y": 0, "w": 20, "h": 20, "radius": 6, "fill": "#00ff00"},
        {"type": "line", "points": [[0, 10], [40, 10]], "width": 2, "fill": "#0000ff"},
        {"type": "polygon", "points": [[0, 0], [4, 0], [0, 4]], "outline": "#ffffff", "outlineWidth": 1}
      ]})",
                                     "t.json", pic, error))
        << error;
    SDL_Surface* s = pic.Rasterise();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(At(s, 10, 5), 0x80FF0000u) << "half-transparent red";
    EXPECT_EQ(At(s, 30, 5), 0xFF00FF00u);
    EXPECT_EQ(At(s, 20, 0) >> 24, 0u) << "rounded corner is empty";
    EXPECT_EQ(At(s, 39, 0) >> 24, 0u);
    EXPECT_EQ(At(s, 25, 10), 0xFF0000FFu) << "line over the shapes";
    uint32_t edge = At(s, 25, 8);
    EXPECT_EQ(edge & 0xFFFFFF, 0x00FF00u) << "line is 2 px wide: row 8 is still the green";
    EXPECT_GT(At(s, 2, 0) >> 8 & 0xFF, 60u) << "white outline along the triangle's top edge";
    SDL_FreeSurface(s);
}

} // namespace
