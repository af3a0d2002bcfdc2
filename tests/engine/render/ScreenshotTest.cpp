/*
 * Proves that sprites and text appear exactly where their world positions put them, and that
 * screenshots reach the disk. The first test draws one scene, measures how full the expected boxes
 * are and then looks for stray pixels outside them. The second runs an application with screenshot
 * options like those of the command line, and checks that nothing is drawn or saved before the
 * last frame.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "RenderTestApp.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace {

using namespace engine;

struct Box {
    const char* what;
    int x0, y0, x1, y1; // output pixels, inclusive-exclusive
    float minFill;      // share of the box that must be drawn
};

void WriteFile(const std::string& path, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be loaded straight away.
    std::ofstream(path) << text;
}

SceneObject* Place(const char* name, Vector3 at) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform().SetPosition(at);
    return o;
}

// Camera size 5 on a 540x960 output: 96 pixels per unit, world (0,0) at pixel (270, 480).
TEST(ScreenshotTest, EveryItemIsDrawnWhereItIsAndNothingElse) {
    RenderTestApp t;
    SceneObject* cam = Place("Camera", {0, 0, -10});
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->SetBackgroundColor({0, 0, 0, 1});

    // 96x96 px pictures at 96 px per unit: one world unit each.
    WriteFile(t.File("square.json"), R"({"width": 96, "height": 96, "pixelsPerUnit": 96,
        "shapes": [{"type": "rect", "x": 0, "y": 0, "w": 96, "h": 96, "fill": "#ff0000"}]})");
    WriteFile(t.File("disc.json"), R"({"width": 96, "height": 96, "pixelsPerUnit": 96,
        "shapes": [{"type": "circle", "cx": 48, "cy": 48, "r": 48, "fill": "#0000ff",
                    "outline": "#ffffff", "outlineWidth": 4}]})");
    SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 96, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(green, nullptr, 0xFF00FF00);
    ASSERT_EQ(IMG_SavePNG(green, t.File("bar.png").c_str()), 0);
    SDL_FreeSurface(green);

    auto square = Sprite::Load(t.File("square.json"));
    auto disc = Sprite::Load(t.File("disc.json"));
    auto bar = Sprite::Load(t.File("bar.png"));
    // Stops here if a picture failed to load, since bar is dereferenced just below.
    ASSERT_TRUE(square && disc && bar);
    // A PNG is given its scale by hand here, while the JSON pictures carry theirs. At 96 px per
    // unit the 96x48 bar is one unit wide and half a unit high.
    bar->pixelsPerUnit = 96;
    Place("Square", {-1.5f, 3, 0})->AddComponent<SpriteRenderer>()->SetSprite(square);
    Place("Disc", {1.5f, 3, 0})->AddComponent<SpriteRenderer>()->SetSprite(disc);
    Place("Bar", {0, 1, 0})->AddComponent<SpriteRenderer>()->SetSprite(bar);
    // The three scripts also exercise font fallback, as a text without usable glyphs would leave
    // its box too empty.
    const char* texts[] = {"Hello", "你好世界", "안녕하세요"};
    for (int i = 0; i < 3; ++i) {
        auto* text =
            Place("Text", {0, -1.0f - 1.5f * static_cast<float>(i), 0})->AddComponent<TextRenderer>();
        text->SetText(texts[i]);
        text->Style().size = 0.5f; // 48 px lines
    }

    // The request comes before the step, because frame 1 is the only one this test draws.
    t.renderer->RequestScreenshot(1, t.File("shot.png"));
    t.app->Step();

    // Boxes follow from x = 270 + 96 * wx and y = 480 - 96 * wy. The square at (-1.5, 3) has its
    // middle at (126, 192) and so covers 78 to 174 by 144 to 240. A disc fills about 0.785 of its
    // box, hence 0.7, and thin letter strokes fill far less. The boxes must change together with
    // the positions above.
    const std::vector<Box> boxes = {
        {"square", 270 - 192, 480 - 336, 270 - 96, 480 - 240, 0.95f},
        {"disc", 270 + 96, 480 - 336, 270 + 192, 480 - 240, 0.7f},
        {"bar", 270 - 48, 480 - 120, 270 + 48, 480 - 72, 0.95f},
        {"English", 150, 480 + 96 - 24, 390, 480 + 96 + 24, 0.08f},
        {"Chinese", 150, 480 + 240 - 24, 390, 480 + 240 + 24, 0.08f},
        {"Korean", 120, 480 + 384 - 24, 420, 480 + 384 + 24, 0.08f},
    };
    // The background is black, so any other colour counts as drawn. Alpha is masked off.
    auto drawn = [&](int x, int y) { return (t.Pixel(x, y) & 0xFFFFFF) != 0; };
    for (const Box& b : boxes) {
        int count = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x)
                count += drawn(x, y);
        float share = static_cast<float>(count) / static_cast<float>((b.x1 - b.x0) * (b.y1 - b.y0));
        EXPECT_GE(share, b.minFill) << b.what;
    }
    // Lets smoothed edges spill two pixels over a box without being counted as stray.
    const int MARGIN = 2;
    int stray = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) {
            bool inside = false;
            for (const Box& b : boxes)
                inside = inside ||
                         (x >= b.x0 - MARGIN && x < b.x1 + MARGIN && y >= b.y0 - MARGIN && y < b.y1 + MARGIN);
            if (!inside && drawn(x, y))
                ++stray;
        }
    EXPECT_EQ(stray, 0);
    // Colours land on the right items.
    EXPECT_EQ(t.Pixel(270 - 144, 480 - 288) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(t.Pixel(270 + 144, 480 - 288) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(t.Pixel(270, 480 - 96) & 0xFFFFFF, 0x00FF00u);
    // This is the second pixel row of the disc, within its 4 px outline. The blue fill has no red
    // in it, so a high red value can come only from the white.
    EXPECT_GT(Red(t.Pixel(270 + 144, 480 - 336 + 1)), 200) << "white outline at the top of the disc";

    SDL_Surface* saved = IMG_Load(t.File("shot.png").c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->w, 540);
    EXPECT_EQ(saved->h, 960);
    SDL_FreeSurface(saved);
    // Setting this variable to a path keeps a copy of the picture for looking at, as the test's
    // own folder is deleted at the end.
    if (const char* keep = std::getenv("RENDER_TEST_SHOT"))
        t.renderer->SaveScreenshot(keep);
}

// What "game --screenshot FILE --frames N" does: headless, the renderer draws frame N only.
TEST(ScreenshotTest, CommandLineScreenshotSavesTheLastFrameHeadless) {
    auto folder = std::filesystem::temp_directory_path() / ("shot-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    AppOptions o;
    o.headless = true;
    o.frames = 3;
    o.dataDir = folder.string();
    o.contentDir = std::string(GAME_SOURCE_DIR) + "/content";
    // Only the outer folder is created above, so saving also has to create "out".
    o.screenshot = (folder / "out" / "frame.png").string();
    {
        Application app(o);
        ASSERT_TRUE(app.Init());
        Renderer renderer(app);
        EXPECT_TRUE(renderer.IsOffscreen());
        EXPECT_FALSE(renderer.DrawsEveryFrame());
        SceneObject::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor({0, 1, 0, 1});
        // Two of the three frames run without being drawn: there is no file yet and the surface is
        // still black, although the camera's background is green.
        app.RunFrames(2);
        EXPECT_FALSE(std::filesystem::exists(o.screenshot));
        EXPECT_EQ(static_cast<const uint32_t*>(renderer.OffscreenSurface()->pixels)[0] & 0xFFFFFF, 0u)
            << "not drawn yet";
        // Run carries on from frame 2 and ends at frame 3, the count set in the options.
        app.Run();
        EXPECT_EQ(renderer.FrameNumber(), 3);
    }
    SDL_Surface* saved = IMG_Load(o.screenshot.c_str());
    ASSERT_NE(saved, nullptr);
    // A loaded PNG may have another pixel layout, so it is converted before its bytes are read as
    // 32-bit ARGB values.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(static_cast<const uint32_t*>(argb->pixels)[0] & 0xFFFFFF, 0x00FF00u);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(saved);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

} // namespace
