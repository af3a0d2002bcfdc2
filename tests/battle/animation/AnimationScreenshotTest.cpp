// One headless frame of a role mid-animation with the effect its row cued beside it, saved as the
// game's --screenshot does and read back from the PNG.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "battle/animation/AnimationController.h"
#include "battle/animation/AnimationCueHooks.h"
#include "battle/animation/EffectModule.h"
#include "battle/animation/EffectObject.h"
#include "battle/control/GameControlModule.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonAnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/anim/SkeletonTrackEntry.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/config/AnimationTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EffectTemplate.h"
#include "framework/core/GameObjectPool.h"

namespace {

// The role idles (a two-second row of the skeleton's own idle) and cues a glow at 100 ms, two
// world units to the right of where it stands.
constexpr const char* ANIMATIONS = R"([
  {"ID": 1, "Track": 0, "AnimationName": "idle", "Duration": 2000, "IsLoop": true, "Effect": "1", "EffectTime": "100"}
])";
// The role stands at x = -1.2, so the 2.6 offset puts the glow at x = 1.4. With a Duration of 0
// the test still expects the glow to be alive at the shot, 0.4 s after its cue.
constexpr const char* EFFECTS = R"([
  {"ID": 1, "AssetAddress": "Effects/Glow", "Duration": 0, "HierachyType": 4, "PositionOffset": "2.6,0",
   "RotationOffset": 0, "FollowBoneName": ""}
])";
// A one-unit magenta disc.
constexpr const char* GLOW_PICTURE = R"({"width": 96, "height": 96, "pixelsPerUnit": 96,
  "shapes": [{"type": "circle", "cx": 48, "cy": 48, "r": 48, "fill": "#ff00ff"}]})";
// The picture named here must exist under the content directory, where SetUp writes it. Order 20
// is above the role's 10, so the glow would lie on top if the two ever overlapped.
constexpr const char* GLOW = R"({"name": "Glow", "components": [
  {"type": "EffectObject"}, {"type": "SpriteRenderer", "picture": "Effects/Glow.json", "sortingOrder": 20}]})";

// Half a second into the row: the idle is a quarter through, the glow long since shown.
constexpr int SHOT_FRAME = 30;
// Compared with pixels whose alpha byte has been masked off, so it holds red, green and blue only.
constexpr uint32_t MAGENTA = 0xFF00FF;

// Camera size 5 over the default 540x960 output: 96 pixels a unit, world (0, 0) at pixel (270, 480).
constexpr int PIXELS_PER_UNIT = 96;
// The cast cuts toward zero, so a result can be up to a pixel nearer the middle than the exact
// place: -1.2 gives -115.2, cut to -115, so pixel 155, and 1.4 gives 134.4, so pixel 404.
int PixelX(float worldX) {
    return 270 + static_cast<int>(worldX * PIXELS_PER_UNIT);
}
// World y grows upwards and picture rows grow downwards, hence the minus: y = 2.5 is row 240 and y
// = -2.5 is row 720.
int PixelY(float worldY) {
    return 480 - static_cast<int>(worldY * PIXELS_PER_UNIT);
}

// The role's controller, then the effects, as the battle's modules tick them.
class BattleTicker : public engine::Component {
public:
    // Both pointers are borrowed from the fixture and used without a null check, so they must be
    // set before the first frame runs.
    AnimationController* Controller = nullptr;
    EffectModule* Effects = nullptr;
    void Update() override {
        // The controller goes first, so an effect it cues in this frame is already known when the
        // effects are updated in the same frame.
        Controller->UpdateByModule();
        Effects->Update();
    }
};

// Reads the game's own skeleton from the source tree, not from the temporary content directory. A
// file that can't be opened leaves the text empty, and the parse result decides. A parse error is
// recorded with EXPECT because ASSERT can't be used in a function that returns a value; the caller
// then gets null.
std::shared_ptr<engine::SkeletonData> ContentSkeleton(const std::string& name) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/content/Skeletons/" + name + ".skel.json");
    std::stringstream text;
    text << in.rdbuf();
    auto data = engine::SkeletonData::Parse(text.str(), name + ".skel.json");
    EXPECT_TRUE(data) << data.Error().Text();
    return data ? *data : nullptr;
}

// A half-open pixel rectangle, so its area is simply (x1 - x0) * (y1 - y0), which is what the
// share below divides by. It must not be empty.
struct Box {
    const char* what;
    int x0, y0, x1, y1; // pixels, inclusive-exclusive
};

class AnimationScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart. The directory is
        // emptied first, since an earlier process may have had the same id.
        _root = std::filesystem::temp_directory_path() / ("anim-shot-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "content" / "Effects");
        // These streams are temporaries: each file is flushed and closed at the end of its
        // statement, before the application reads the directory.
        std::ofstream(_root / "content" / "settings.json") << "{}";
        std::ofstream(_root / "content" / "Effects" / "Glow.json") << GLOW_PICTURE;
        shot = (_root / "shot.png").string();

        // What "game --screenshot FILE --frames N" sets up.
        engine::AppOptions options;
        options.headless = true;
        options.frames = SHOT_FRAME;
        options.screenshot = shot;
        options.dataDir = (_root / "data").string();
        options.contentDir = (_root / "content").string();
        app = std::make_unique<engine::Application>(options);
        // A failed ASSERT leaves SetUp at once and skips the test body, but TearDown still runs,
        // so it has to cope with members that were not created yet.
        ASSERT_TRUE(app->Init());
        engine::Renderer::Install(*app);

        _animations = std::make_unique<AnimationConfig>();
        ASSERT_EQ(_animations->ParseJson(ANIMATIONS, "AnimationTemplate.json").Value(),
                  EnumConfigLoadStatus::Loaded);
        _effectRows = std::make_unique<EffectConfig>();
        ASSERT_EQ(_effectRows->ParseJson(EFFECTS, "EffectTemplate.json").Value(),
                  EnumConfigLoadStatus::Loaded);
        _pool = std::make_unique<GameObjectPool>();
        _pool->InitModule();
        _effects = std::make_unique<EffectModule>();
        _effects->InitModule();
        auto glow = engine::ObjectTemplate::Parse(GLOW, "Glow.json");
        ASSERT_TRUE(glow) << glow.Error().Text();
        // The key is the same string as the AssetAddress in the effect row; the cue finds its
        // template through it.
        GameObjectPool::RegisterTemplate("Effects/Glow", *glow);
        _control = std::make_unique<GameControlModule>();
        _control->InitModule();
        GameControlModule::StartBattle();

        engine::SceneObject* camera = engine::SceneObject::Create("Camera");
        camera->SetTag("MainCamera");
        // The camera looks at world (0, 0), which puts that point in the middle of the picture, as
        // PixelX and PixelY assume.
        camera->GetTransform().SetPosition({0, 0, -10});
        // Three different channel values, so a swapped channel order would show up in the
        // background check.
        camera->AddComponent<engine::Camera>()->SetBackgroundColor({0.1f, 0.2f, 0.3f, 1});

        // The role stands left of the middle at twice its size.
        role = engine::SceneObject::Create("Role");
        role->GetTransform().SetLocalPosition({ROLE_X, 0, 0});
        // The scale sits on the root and reaches the skeleton through its child. The glow's offset
        // isn't doubled by it, as the position check in the test shows.
        role->GetTransform().SetLocalScale({2, 2, 1});
        engine::SceneObject* spine = engine::SceneObject::Create("Spine", role);
        skeleton = spine->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonData(ContentSkeleton("Role1"));
        ASSERT_TRUE(skeleton->Valid());
        spine->AddComponent<engine::SkeletonRenderer>()->SetSortingOrder(10);
        controller = std::make_unique<AnimationController>(role);
        controller->Initialize(skeleton);
        auto* ticker = engine::SceneObject::Create("BattleTicker")->AddComponent<BattleTicker>();
        ticker->Controller = controller.get();
        ticker->Effects = _effects.get();
    }
    // The controller goes while the scene it points into still exists, the modules are shut down
    // and the hooks cleared before the application is destroyed, and the tables go last. The null
    // checks cover a SetUp that stopped early.
    void TearDown() override {
        controller.reset();
        if (_control)
            _control->DeinitModule();
        if (_effects)
            _effects->DeinitModule();
        AnimationCueHooks::Reset();
        app.reset();
        _control.reset();
        _effects.reset();
        _pool.reset();
        _effectRows.reset();
        _animations.reset();
        // With an error code the removal reports failure instead of throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }

    static constexpr float ROLE_X = -1.2f;
    static constexpr float GLOW_X = ROLE_X + 2.6f;

    std::string shot;
    std::unique_ptr<engine::Application> app;
    engine::SceneObject* role = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
    std::unique_ptr<AnimationController> controller;

private:
    std::filesystem::path _root;
    std::unique_ptr<AnimationConfig> _animations;
    std::unique_ptr<EffectConfig> _effectRows;
    std::unique_ptr<GameObjectPool> _pool;
    std::unique_ptr<EffectModule> _effects;
    std::unique_ptr<GameControlModule> _control;
};

TEST_F(AnimationScreenshotTest, TheRoleMidAnimationAndItsCuedEffectAreDrawnAndNothingElse) {
    // Played before the first frame, so the row's clock and the frame count start together: 30
    // frames at 1/60 s make the 0.5 s checked below.
    controller->PlayAnimation(1);
    app->Run();
    ASSERT_TRUE(app->HasQuit());

    // The frame shot is the one wanted: mid-row, the skeleton in its idle, the glow placed.
    const AnimationTrackInfo* track = controller->Track(0);
    // The checks of state come before those of pixels, so that a wrong moment or a missing glow is
    // told apart from a drawing fault.
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(track->IsPlayAnimation(1));
    EXPECT_NEAR(track->ElapsedTime(), 0.5f, 1e-3f);
    const engine::SkeletonTrackEntry* entry = skeleton->AnimationState()->GetCurrent(0);
    ASSERT_TRUE(entry && entry->Animation());
    EXPECT_EQ(entry->Animation()->Name, "idle");
    EXPECT_NEAR(entry->AnimationTime(), 0.5f, 1e-3f);
    ASSERT_EQ(track->EffectObjects().size(), 1u);
    const EffectHandle& glow = track->EffectObjects()[0];
    ASSERT_NE(EffectModule::Resolve(glow), nullptr);
    // -1.2 + 2.6 = 1.4. Were the offset scaled with the role, the glow would stand at -1.2 + 5.2 =
    // 4.0, outside the picture.
    EXPECT_FLOAT_EQ(glow.Object->GetTransform().Position().x, GLOW_X);
    EXPECT_FLOAT_EQ(glow.Object->GetTransform().Position().y, 0);

    // TearDown deletes the shot with its directory, so a copy can be kept by naming a path in this
    // variable. It is made before the pixel checks, so a picture that fails them is kept too.
    if (const char* keep = std::getenv("ANIMATION_TEST_SHOT"))
        std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);
    SDL_Surface* saved = IMG_Load(shot.c_str());
    ASSERT_NE(saved, nullptr) << IMG_GetError();
    // Converting to one fixed 32-bit layout lets the pixel reader below ignore how the PNG was
    // stored.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(saved);
    ASSERT_NE(picture, nullptr);
    // The boxes below reach up to 540 by 960, so a picture of another size has to stop the test
    // before any pixel is read through them.
    ASSERT_EQ(picture->w, 540);
    ASSERT_EQ(picture->h, 960);
    auto pixel = [&](int x, int y) {
        // The pitch is in bytes and may include padding, so it is divided by 4 to step rows in
        // whole pixels. The mask drops alpha.
        return static_cast<const uint32_t*>(picture->pixels)[y * (picture->pitch / 4) + x] & 0xFFFFFF;
    };
    // 0.1, 0.2, 0.3 in bytes, give or take the rounding.
    const uint32_t background = pixel(0, 0);
    EXPECT_NEAR(static_cast<int>(background >> 16 & 0xFF), 26, 1);
    EXPECT_NEAR(static_cast<int>(background >> 8 & 0xFF), 51, 1);
    EXPECT_NEAR(static_cast<int>(background & 0xFF), 77, 1);
    // Gives the part of the box, from 0 to 1, whose pixels satisfy the predicate passed in.
    auto share = [&](const Box& b, auto&& counts) {
        int count = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x)
                count += counts(pixel(x, y)) ? 1 : 0;
        return static_cast<float>(count) / static_cast<float>((b.x1 - b.x0) * (b.y1 - b.y0));
    };
    // Anything that differs from the corner pixel counts as drawn, which is why that corner's
    // colour is checked first.
    auto drawn = [&](uint32_t p) { return p != background; };
    auto magenta = [&](uint32_t p) { return p == MAGENTA; };

    // The glow: a whole disc of its own colour at the place its row gave it.
    const int glowX = PixelX(GLOW_X), glowY = PixelY(0);
    // The corners of this 60-pixel square are about 42 pixels from its centre, inside the disc's
    // radius of 48, so no softened edge pixel can spoil the exact comparison.
    const Box glowCore{"glow core", glowX - 30, glowY - 30, glowX + 30, glowY + 30};
    EXPECT_FLOAT_EQ(share(glowCore, magenta), 1.0f);
    const Box glowBox{"glow", glowX - 48, glowY - 48, glowX + 48, glowY + 48};
    // The tolerance of 0.04 is about 369 of the 9216 pixels. It takes up the partly covered rim,
    // which counts as drawn, and the centre being cut to a whole pixel.
    EXPECT_NEAR(share(glowBox, drawn), 3.14159f / 4, 0.04f) << "a disc fills pi/4 of its square";

    // The role: well covered around where it stands, and none of it magenta.
    const int roleX = PixelX(ROLE_X), roleY = PixelY(0);
    const Box roleBox{"role", roleX - 60, roleY - 60, roleX + 60, roleY + 60};
    // A skeleton has gaps and an uneven outline, so only a lower bound is asked for: more than
    // 4320 of the box's 14400 pixels.
    EXPECT_GT(share(roleBox, drawn), 0.3f);
    EXPECT_EQ(share(roleBox, magenta), 0.0f);

    // Background between them, above, below and in the corners.
    const Box empty[] = {
        {"between", PixelX(ROLE_X + 1.5f), glowY - 20, glowX - 60, glowY + 20},
        {"above", 100, 100, 440, PixelY(2.5f)},
        {"below", 100, PixelY(-2.5f), 440, 860},
        {"left edge", 0, 300, 20, 660},
        {"right edge", 520, 300, 540, 660},
        {"bottom right", 500, 920, 540, 960},
    };
    // The boxes stay clear of both drawings: "between" covers columns 298 to 344, and the glow's
    // square starts at 356.
    for (const Box& b : empty)
        EXPECT_FLOAT_EQ(share(b, drawn), 0.0f) << b.what;
    SDL_FreeSurface(picture);
}

} // namespace
