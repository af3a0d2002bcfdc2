/*
 * Checks the grey filter on whole frames and on a bare pixel array, and also that a texture's
 * picture is made again after the render device is reset. The frame tests fill the view with a
 * known colour, step once and read the centre pixel, while overlay drawers run after the filter
 * and must keep their colours.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "RenderTestApp.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/GreyFilter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {

using namespace engine;

struct GreyCase {
    float amount;
    int r, g, b;
};

TEST(GreyFilterTest, AmountBlendsRedTowardsItsLuminanceAndLeavesOverlaysAlone) {
    // Pure red has a luminance of about 0.299 * 255 = 76. At half strength red becomes (255 + 76)
    // / 2, about 166, and the other two channels (0 + 76) / 2 = 38.
    const GreyCase cases[] = {{0, 255, 0, 0}, {0.5f, 166, 38, 38}, {1, 76, 76, 76}};
    for (const GreyCase& c : cases) {
        RenderTestApp t;
        auto* cam = SceneObject::Create("Camera")->AddComponent<Camera>();
        cam->SetBackgroundColor({1, 0, 0, 1});
        cam->SetGreyScaleAmount(c.amount);
        // A green overlay square in the canvas's bottom-left corner is drawn after the filter.
        t.renderer->AddOverlayDrawer(0, [](const DrawContext& ctx) {
            ctx.PushRect(nullptr, {}, {0, 0, 100, 100}, {0, 0, 1, 1}, {0, 255, 0, 255});
        });
        t.app->Step();
        uint32_t p = t.Pixel(270, 480);
        EXPECT_NEAR(Red(p), c.r, 2) << c.amount;
        EXPECT_NEAR(Green(p), c.g, 2) << c.amount;
        EXPECT_NEAR(Blue(p), c.b, 2) << c.amount;
        EXPECT_EQ(t.Pixel(10, 955) & 0xFFFFFF, 0x00FF00u) << "overlay keeps its colour";
    }
}

TEST(GreyFilterTest, ConvertKeepsAlphaAndGreys) {
    // Convert works in place. Red turns into 0x4C, which is 76, in the three colour channels while
    // its alpha stays 0x80, and a pixel that is already grey comes out unchanged.
    uint32_t px[] = {0x80FF0000, 0xFF00FF00, 0xFF808080};
    GreyFilter::Convert(px, 3, 1);
    EXPECT_EQ(px[0], 0x804C4C4Cu);
    EXPECT_EQ(px[1] & 0xFF, px[1] >> 8 & 0xFF);
    EXPECT_EQ(px[2], 0xFF808080u);
}

TEST(GreyFilterTest, TexturesAreMadeAgainAfterADeviceReset) {
    RenderTestApp t;
    SceneObject::Create("Camera")->AddComponent<Camera>();
    int made = 0;
    // The counter is captured by reference, so it shows how often the picture is really made.
    auto tex = Texture::Create("counted", [&made] {
        ++made;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xFF00FFFF);
        return s;
    });
    SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>()->SetSprite(Sprite::FromTexture(tex, 1));
    t.app->Step();
    EXPECT_EQ(t.Pixel(270, 480) & 0xFFFFFF, 0x00FFFFu);
    EXPECT_EQ(made, 1) << "the first picture is reused for the first upload";
    SDL_Texture* before = tex->Handle();
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    // The event goes straight to the renderer, without passing through SDL's queue. The next step
    // has to make the picture a second time before it can draw.
    t.renderer->HandleEvent(reset);
    t.app->Step();
    EXPECT_EQ(made, 2);
    EXPECT_NE(tex->Handle(), nullptr);
    EXPECT_EQ(t.Pixel(270, 480) & 0xFFFFFF, 0x00FFFFu);
    (void)before;
}

} // namespace
