/*
 * Draws a four-coloured picture through RenderBatch onto a software renderer, turned, mirrored or
 * with its texture coordinates reversed, and checks one pixel in the middle of each quarter. The
 * expected places are computed from the same corners that are handed to the batch, so the cases
 * need no coordinates of their own.
 */
#include <cmath>
#include <cstdint>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/RenderBatch.h"

namespace {

// A 4x4 picture of four colours, one to a quarter.
constexpr uint32_t QUARTERS[2][2] = {{0xFFFF0000, 0xFF00FF00}, {0xFF0000FF, 0xFFFFFFFF}};

struct TurnCase {
    const char* name;
    float degrees;
    bool mirrored;     // left edge turned the other way from the top
    bool flippedU;     // texture coordinates running right to left
};

class TurnedQuad : public ::testing::TestWithParam<TurnCase> {};

// Whichever way a quad is drawn on the software renderer, each quarter of the picture lands at
// the place the quad's corners give it.
TEST_P(TurnedQuad, EachQuarterLandsWhereTheCornersPutIt) {
    const TurnCase& c = GetParam();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 96, 96, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    uint32_t pixels[16];
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            pixels[y * 4 + x] = QUARTERS[y / 2][x / 2];
    // The last argument is the length of a row in bytes: 4 pixels of 4 bytes.
    SDL_UpdateTexture(texture, nullptr, pixels, 16);

    const float turn = c.degrees * 3.14159265f / 180, half = 24;
    // The quad's top edge as a vector, 48 px long. Screen y points down, so positive degrees turn
    // it clockwise.
    const SDL_FPoint along{std::cos(turn) * 2 * half, std::sin(turn) * 2 * half};
    // The top edge turned by a further 90 degrees. Upright gives along (48, 0) and down (0, 48),
    // with the top left at (24, 24); reversing down mirrors the quad.
    SDL_FPoint down{-along.y, along.x};
    if (c.mirrored)
        down = {-down.x, -down.y};
    const SDL_FPoint centre{48, 48};
    const SDL_FPoint topLeft{centre.x - (along.x + down.x) / 2, centre.y - (along.y + down.y) / 2};
    // The order is top left, top right, bottom right, bottom left in the quad's own terms,
    // wherever these land on the screen.
    const SDL_FPoint corners[4] = {topLeft,
                                   {topLeft.x + along.x, topLeft.y + along.y},
                                   {topLeft.x + along.x + down.x, topLeft.y + along.y + down.y},
                                   {topLeft.x + down.x, topLeft.y + down.y}};
    engine::RenderBatch batch;
    batch.Begin(renderer, {0, 0, 96, 96});
    batch.PushQuad(texture, corners, c.flippedU ? 1.f : 0.f, 0, c.flippedU ? 0.f : 1.f, 1, {255, 255, 255, 255});
    // Pixels are read only after the flush, which ends the batch's drawing.
    batch.Flush();

    for (int qy = 0; qy < 2; ++qy)
        for (int qx = 0; qx < 2; ++qx) {
            // The quarter's middle in the quad's own terms, then on the screen.
            const float u = 0.25f + 0.5f * static_cast<float>(qx), v = 0.25f + 0.5f * static_cast<float>(qy);
            // Upright, quarter (1, 0) has u 0.75 and v 0.25, which gives x = 24 + 36 = 60 and y =
            // 24 + 12 = 36, where green is expected. Middles lie well away from the edges, where
            // neighbouring colours could blend.
            const int x = static_cast<int>(topLeft.x + along.x * u + down.x * v);
            const int y = static_cast<int>(topLeft.y + along.y * u + down.y * v);
            // Reversed texture coordinates swap the columns, so the left quarter shows the
            // picture's right one.
            const uint32_t expected = QUARTERS[qy][c.flippedU ? 1 - qx : qx];
            const uint32_t got = static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
            EXPECT_EQ(got & 0xFFFFFF, expected & 0xFFFFFF) << "quarter " << qx << "," << qy << " at " << x << "," << y;
        }
    // The texture goes before its renderer, which would otherwise free it too, and the surface
    // goes last because the renderer draws into it.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Turns, TurnedQuad,
                         ::testing::Values(TurnCase{"Upright", 0, false, false}, TurnCase{"Slight", 11, false, false},
                                           TurnCase{"Quarter", 90, false, false},
                                           TurnCase{"Backwards", -150, false, false},
                                           TurnCase{"Mirrored", 30, true, false},
                                           TurnCase{"FlippedPicture", -20, false, true},
                                           TurnCase{"MirroredAndFlipped", 200, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
