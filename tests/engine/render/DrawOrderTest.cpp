/*
 * Draws small scenes into an offscreen surface and reads single pixels back to prove which sprite
 * ends up on top, which ones are skipped, and how tint, flip and slicing change the picture.
 * AddSprite places the sprites, Step draws a frame, and then pixels and the renderer's statistics
 * are checked. Sprites start at world x and y zero, which is pixel (270, 480), so two of them
 * overlap there completely.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "RenderTestApp.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "support/LogCapture.h"

namespace {

using namespace engine;

std::shared_ptr<Sprite> Solid(uint32_t argb, int w = 64, int h = 64) {
    // The values are captured by copy because the lambda can run after Solid has returned, for
    // instance when the texture has to be made again. It gives the surface away and does not free
    // it.
    auto tex = Texture::Create("solid", [argb, w, h] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        return s;
    });
    return Sprite::FromTexture(tex, 32);
}

SpriteRenderer* AddSprite(const char* name, std::shared_ptr<Sprite> sprite, const char* layer, int order,
                          float z) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform().SetPosition({0, 0, z});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
}

struct OrderCase {
    const char* why;
    const char* redLayer;
    int redOrder;
    float redZ;
    const char* blueLayer;
    int blueOrder;
    float blueZ;
    // Colour without alpha, because the pixel is masked with 0xFFFFFF before the comparison.
    uint32_t top;
};

TEST(DrawOrderTest, LayerThenOrderThenDistanceDecideWhatIsOnTop) {
    SortingLayers::SetOrder({"Back", "Default", "Front"});
    // Rows are built so that a weaker rule would give the other answer. In the first, blue has the
    // higher order (9 against -5) and is nearer (z -5 against 5), so red can win only by its
    // layer. In the second, blue's order of 100 does not help, since Back comes before Default.
    const OrderCase cases[] = {
        {"later layer wins", "Front", -5, 5, "Default", 9, -5, 0xFF0000},
        {"unknown layer sorts as Default", "Nowhere", 0, 0, "Back", 100, 0, 0xFF0000},
        {"higher order wins within a layer", "Default", 1, 0, "Default", 2, 0, 0x0000FF},
        {"nearer wins at equal order", "Default", 0, -1, "Default", 0, 3, 0xFF0000},
        {"later made wins a full tie", "Default", 0, 0, "Default", 0, 0, 0x0000FF},
    };
    // The unknown layer is told once; it still draws, in Default.
    testsupport::ExpectErrors expect({"unknown sorting layer \"Nowhere\""});
    for (const OrderCase& c : cases) {
        RenderTestApp t;
        SceneObject::Create("Camera")->AddComponent<Camera>();
        AddSprite("Red", Solid(0xFFFF0000), c.redLayer, c.redOrder, c.redZ);
        AddSprite("Blue", Solid(0xFF0000FF), c.blueLayer, c.blueOrder, c.blueZ);
        t.app->Step();
        EXPECT_EQ(t.Pixel(270, 480) & 0xFFFFFF, c.top) << c.why;
        // Red and Blue come from separate Solid calls and so have different textures, which is why
        // they cannot share a draw call.
        EXPECT_EQ(t.renderer->Stats().drawCalls, 2) << "one call per texture run";
    }
    EXPECT_EQ(expect.Warnings(), 1u) << expect.Dump();
    // The order is set by a static call and not on one application, so the three names are cleared
    // here instead of being left for later tests.
    SortingLayers::SetOrder({});
}

TEST(DrawOrderTest, DisabledAndOffscreenSpritesAreNotDrawn) {
    RenderTestApp t;
    SceneObject::Create("Camera")->AddComponent<Camera>();
    auto sprite = Solid(0xFFFFFFFF);
    auto* hidden = AddSprite("Hidden", sprite, "Default", 0, 0);
    auto* far = AddSprite("Far", sprite, "Default", 0, 0);
    // Half the view is 270 / 96, about 2.8 units, and the sprite reaches from 49 to 51, so it lies
    // far outside. The move must follow AddSprite, which sets the position itself.
    far->GetTransform().SetPosition({50, 0, 0});
    hidden->SetEnabled(false);
    t.app->Step();
    EXPECT_EQ(t.Pixel(270, 480) & 0xFFFFFF, 0u);
    // The disabled sprite is not counted at all. The far one is counted and then culled, which
    // leaves no quads.
    EXPECT_EQ(t.renderer->Stats().renderables, 1);
    EXPECT_EQ(t.renderer->Stats().culled, 1);
    EXPECT_EQ(t.renderer->Stats().quads, 0);
    hidden->SetEnabled(true);
    t.app->Step();
    EXPECT_EQ(t.Pixel(270, 480) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(DrawOrderTest, TintFlipAndSlicedModesShapeTheQuads) {
    RenderTestApp t;
    SceneObject::Create("Camera")->AddComponent<Camera>();
    // Left half red, right half blue; 64x64 px at 32 px per unit (two units wide, 192 px on screen).
    auto tex = Texture::Create("halves", [] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect left{0, 0, 32, 64}, right{32, 0, 32, 64};
        SDL_FillRect(s, &left, 0xFFFF0000);
        SDL_FillRect(s, &right, 0xFF0000FF);
        return s;
    });
    auto sprite = Sprite::FromTexture(tex, 32);
    auto* r = AddSprite("Halves", sprite, "Default", 0, 0);
    t.app->Step();
    // The sprite covers x from 174 to 366, so 48 px either side of the centre is the middle of
    // each half.
    EXPECT_EQ(t.Pixel(270 - 48, 480) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(t.Pixel(270 + 48, 480) & 0xFFFFFF, 0x0000FFu);
    r->SetFlipX(true);
    r->SetColor({1, 1, 1, 0.5f});
    t.app->Step();
    // Alpha 0.5 over black gives 255 * 0.5, about 128. Blue is now looked for on the left, where
    // red was before the flip.
    EXPECT_NEAR(Blue(t.Pixel(270 - 48, 480)), 128, 2) << "flipped and half transparent over black";
    EXPECT_NEAR(Red(t.Pixel(270 + 48, 480)), 128, 2);

    // Sliced: 8 px borders stay 8 px (at 32 px per unit: a quarter unit, 24 screen px).
    sprite->border[0] = sprite->border[1] = sprite->border[2] = sprite->border[3] = 8;
    r->SetFlipX(false);
    r->SetColor({1, 1, 1, 1});
    r->SetDrawMode(EnumSpriteDrawMode::Sliced);
    r->SetSize({4, 2});
    t.app->Step();
    // Four units are 384 px, so the sprite runs from x 78 to 462. Pixel 80 is just inside the left
    // border and pixel 73 just outside it.
    EXPECT_EQ(t.Pixel(270 - 190, 480) & 0xFFFFFF, 0xFF0000u) << "left edge";
    EXPECT_EQ(t.Pixel(270 + 190, 480) & 0xFFFFFF, 0x0000FFu) << "right edge";
    EXPECT_EQ(t.Pixel(270 - 197, 480) & 0xFFFFFF, 0u) << "4 units wide, no more";
}

} // namespace
