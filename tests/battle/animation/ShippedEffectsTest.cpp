// The game's own effects (content/Effect, rows of EffectTemplate.json) through the effect module as
// the battle shows them: each draws something, lives its row's time, goes back to the pool, and plays
// from its start when the pool hands it out again.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <deque>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "battle/animation/AnimationCueHooks.h"
#include "battle/animation/EffectInfo.h"
#include "battle/animation/EffectModule.h"
#include "battle/animation/EffectObject.h"
#include "battle/control/BattleComponents.h"
#include "battle/control/GameControlModule.h"
#include "engine/anim/ClipAnimator.h"
#include "engine/assets/ContentFile.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/ContentFileChecker.h"
#include "framework/config/EffectTemplate.h"
#include "framework/core/GameObjectPool.h"
#include "support/TempDir.h"

namespace {

// Built from the source directory given at compile time, so the tests read the real content
// whatever the working directory is.
const std::string CONTENT = std::string(GAME_SOURCE_DIR) + "/content";

// Updates the effect module from the scene's own frame loop, so that RunFrames and Run move
// effects on without a separate call. The pointer is not owned and must be set before the first
// frame.
class EffectTicker : public engine::Component {
public:
    EffectModule* Effects = nullptr;
    void Update() override { Effects->Update(); }
};

// Adds to the list and does not clear it. An object's own parts come before those of its children,
// at any depth. The cast also accepts classes derived from Part, and active state is not looked
// at, so hidden objects are searched too.
template <class Part> void Collect(engine::SceneObject* object, std::vector<Part*>& parts) {
    for (engine::Component* component : object->Components())
        if (auto* part = dynamic_cast<Part*>(component))
            parts.push_back(part);
    for (engine::SceneObject* child : object->Children())
        Collect(child, parts);
}

class ShippedEffectsTest : public ::testing::Test {
protected:
    // Called by each test in place of SetUp, because the screenshot path and frame limit must be
    // in the options before the application is built. The default of -1 is for the test that steps
    // the frames itself.
    void Start(const std::string& screenshot = {}, long long frames = -1) {
        engine::AppOptions options;
        options.headless = true;
        options.frames = frames;
        options.screenshot = screenshot;
        options.dataDir = (_data.Path() / "data").string();
        options.contentDir = CONTENT;
        app = std::make_unique<engine::Application>(options);
        ASSERT_TRUE(app->Init());
        engine::Renderer::Install(*app);
        // Component types are registered before any template that names them is parsed.
        ContentFileChecker::RegisterComponents();
        RegisterBattleComponents();

        engine::Result<std::string> table = engine::ReadWholeFile(CONTENT + "/Config/EffectTemplate.json");
        ASSERT_TRUE(table) << table.Error().Text();
        _rows = std::make_unique<EffectConfig>();
        ASSERT_EQ(_rows->ParseJson(table.Value(), "EffectTemplate.json").Value(), EnumConfigLoadStatus::Loaded);
        _pool = std::make_unique<GameObjectPool>();
        _pool->InitModule();
        // The address without ".json" is the pool's key, while the file is read with it. Loading
        // every row here makes a missing or broken effect file fail at the start, with its own
        // error text.
        for (const EffectTemplate& row : _rows->Rows()) {
            const std::string file = row.AssetAddress + ".json";
            engine::Result<std::string> text = engine::ReadWholeFile(CONTENT + "/" + file);
            ASSERT_TRUE(text) << text.Error().Text();
            auto parsed = engine::ObjectTemplate::Parse(text.Value(), file);
            ASSERT_TRUE(parsed) << parsed.Error().Text();
            GameObjectPool::RegisterTemplate(row.AssetAddress, parsed.Value());
        }
        _effects = std::make_unique<EffectModule>();
        _effects->InitModule();
        _control = std::make_unique<GameControlModule>();
        _control->InitModule();
        GameControlModule::StartBattle();

        engine::SceneObject* camera = engine::SceneObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->GetTransform().SetPosition({0, 0, -10});
        auto* lens = camera->AddComponent<engine::Camera>();
        // The size is half the height of the view, so the camera sees 19.2 units from bottom to
        // top. The pixel scale in the screenshot test depends on this value.
        lens->SetSize(9.6f);
        lens->SetBackgroundColor(BACKGROUND);
        engine::SceneObject::Create("Ticker")->AddComponent<EffectTicker>()->Effects = _effects.get();
    }

    // The modules are checked for null because a failed assertion in Start can leave them unbuilt.
    // The application goes before the modules, since its scene holds the ticker with a raw pointer
    // to the effect module. The rows go last.
    void TearDown() override {
        if (_control)
            _control->DeinitModule();
        if (_effects)
            _effects->DeinitModule();
        AnimationCueHooks::Reset();
        app.reset();
        _control.reset();
        _effects.reset();
        _pool.reset();
        _rows.reset();
    }

    // Takes an effect from the module without starting it, so that a test can look at its parts
    // between taking and showing. An empty handle is passed on as it is.
    EffectHandle Take(const EffectTemplate& row, engine::Vector3 at) {
        EffectHandle handle = _effects->TakeEffect(EffectInfo(row.ID, 0));
        if (handle)
            handle.Object->GetTransform().SetPosition(at);
        return handle;
    }
    // Places the effect before showing it, so it is already in position when it starts.
    EffectHandle Show(const EffectTemplate& row, engine::Vector3 at) {
        EffectHandle handle = Take(row, at);
        if (handle)
            _effects->ShowEffect(handle);
        return handle;
    }
    void Show(const EffectHandle& handle) { _effects->ShowEffect(handle); }

    const std::deque<EffectTemplate>& Rows() const { return _rows->Rows(); }

    // The camera clears to this colour. The screenshot test does not compare with it directly but
    // reads the cleared colour back from the picture.
    static constexpr engine::Color BACKGROUND{0.06f, 0.07f, 0.12f, 1};
    std::unique_ptr<engine::Application> app;

private:
    testsupport::TempDir _data{"shipped-effects"};
    std::unique_ptr<EffectConfig> _rows;
    std::unique_ptr<GameObjectPool> _pool;
    std::unique_ptr<EffectModule> _effects;
    std::unique_ptr<GameControlModule> _control;
};

// Two rounds per row: the first uses a fresh object, the second the one the first round parked.
// Particles or clip time left over from the first showing would therefore turn up in the second.
TEST_F(ShippedEffectsTest, EachLivesItsRowsTimeAndPlaysFromItsStartWhenShownAgain) {
    Start();
    ASSERT_FALSE(Rows().empty());
    for (const EffectTemplate& row : Rows()) {
        SCOPED_TRACE(row.AssetAddress);
        for (int showing = 0; showing < 2; ++showing) {
            // Only taken here, not shown. Particle counts have to be read before the start, when
            // anything above zero must be left over.
            EffectHandle handle = Take(row, {0, 0, 0});
            ASSERT_TRUE(handle);
            std::vector<engine::ParticleEmitter*> emitters;
            std::vector<engine::ClipAnimator*> clips;
            std::vector<engine::SpriteRenderer*> sprites;
            Collect(handle.Object.Get(), emitters);
            Collect(handle.Object.Get(), clips);
            Collect(handle.Object.Get(), sprites);
            ASSERT_FALSE(emitters.empty() && sprites.empty()) << "draws nothing";
            for (engine::ParticleEmitter* emitter : emitters)
                EXPECT_EQ(emitter->ParticleCount(), 0) << "no particle left from an earlier showing";
            Show(handle);
            for (engine::ClipAnimator* clip : clips)
                EXPECT_NEAR(clip->NormalizedTime(), 0.0f, 1e-4f) << "the clip starts again";

            // Two frames give emitters time to produce something. An effect with sprites passes
            // without particles. These two frames also count towards the row's time below.
            app->RunFrames(2);
            int particles = 0;
            for (engine::ParticleEmitter* emitter : emitters)
                particles += emitter->ParticleCount();
            EXPECT_TRUE(particles > 0 || !sprites.empty());

            // A duration of zero or less means no time limit, so the showing must outlast two
            // seconds and is then released by hand.
            if (row.Duration <= 0) {
                app->RunFrames(120); // an aura stays until its owner lets it go
                EXPECT_NE(EffectModule::Resolve(handle), nullptr);
                EffectModule::Release(handle);
            } else {
                // Frames of 1/60 s: the showing ends on the frame its row's time is reached.
                const int lastFrame = static_cast<int>(std::ceil(row.Duration * 60.0 / 1000.0 - 1e-3));
                // With the 2 frames already run this reaches lastFrame - 1, where the effect must
                // still be showing; one more frame ends it. For 18 frames that is 2 + 15 = 17,
                // then 18. The sum needs lastFrame to be at least 3, so a timed row has to be
                // longer than about 33 ms.
                app->RunFrames(lastFrame - 3);
                EXPECT_NE(EffectModule::Resolve(handle), nullptr) << "over too early";
                app->RunFrames(1);
                EXPECT_EQ(EffectModule::Resolve(handle), nullptr) << "still shown after its time";
            }
            EXPECT_EQ(EffectModule::LiveCount(), 0u);
            // A count of 1 after both rounds shows that the second round reused the parked object.
            // A second copy would make it 2.
            EXPECT_EQ(GameObjectPool::ParkedCount(row.AssetAddress), 1u) << "parked once, taken again next";
        }
    }
}

// Every effect of the game on one screen a few frames into its showing, read back from the PNG: each
// cell holds its effect's pixels and nothing spills into its neighbours. EFFECTS_TEST_SHOT=<file>
// keeps the picture.
TEST_F(ShippedEffectsTest, AllEffectsDrawnSideBySide) {
    // Used as the application's frame limit, so Run stops by itself after these frames and writes
    // the screenshot.
    constexpr int SHOT_FRAME = 6;
    testsupport::TempDir shotDir{"effects-shot"};
    const std::string shot = (shotDir.Path() / "effects.png").string();
    Start(shot, SHOT_FRAME);
    constexpr int COLUMNS = 4;
    constexpr float CELL = 2.6f;
    std::vector<engine::Vector3> places;
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        // Columns are centred on x = 0: index 0 lands at (0 - 1.5) * 2.6 = -3.9 and index 3 at
        // 3.9. Index 5 is column 1 of the second row, at x = -1.3 and y = 7.5 - 3.4 = 4.1.
        const float x = (static_cast<float>(i % COLUMNS) - (COLUMNS - 1) / 2.0f) * CELL;
        const float y = 7.5f - static_cast<float>(i / COLUMNS) * 3.4f;
        places.push_back({x, y, 0});
        ASSERT_TRUE(Show(Rows()[i], places.back()));
    }
    app->Run();
    ASSERT_TRUE(app->HasQuit());
    // Copied before the pixel checks, so the picture is kept even when one of them fails.
    if (const char* keep = std::getenv("EFFECTS_TEST_SHOT"))
        std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);

    SDL_Surface* saved = IMG_Load(shot.c_str());
    ASSERT_NE(saved, nullptr) << IMG_GetError();
    // One fixed format of four bytes a pixel lets the reader below treat the picture as 32-bit
    // values, whatever format the PNG was loaded in.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(saved);
    ASSERT_NE(picture, nullptr);
    // 19.2 is twice the camera size of 9.6. A picture 1920 pixels high would have 100 pixels to a
    // unit.
    const float pixelsPerUnit = static_cast<float>(picture->h) / 19.2f;
    // The pitch is in bytes and may include padding, so it is divided by 4 to step over rows. The
    // mask drops alpha and compares colour only.
    auto pixel = [&](int x, int y) {
        return static_cast<const uint32_t*>(picture->pixels)[y * (picture->pitch / 4) + x] & 0xFFFFFF;
    };
    // Taken from the top left corner, which must stay free of effects. Reading it back avoids
    // depending on how the renderer rounds the colour.
    const uint32_t background = pixel(0, 0);
    // Counts pixels that differ from the background in a square around a world point. World y
    // grows upwards and picture rows downwards, so the top edge comes from cy + half. The square
    // is clipped to the picture. At 100 pixels a unit, cx = -1.3 with half = 1.2 covers columns
    // from 250 to 10 left of the middle.
    auto drawnIn = [&](float cx, float cy, float half) {
        const int x0 = static_cast<int>(picture->w / 2 + (cx - half) * pixelsPerUnit);
        const int x1 = static_cast<int>(picture->w / 2 + (cx + half) * pixelsPerUnit);
        const int y0 = static_cast<int>(picture->h / 2 - (cy + half) * pixelsPerUnit);
        const int y1 = static_cast<int>(picture->h / 2 - (cy - half) * pixelsPerUnit);
        int count = 0;
        for (int y = std::max(0, y0); y < std::min(picture->h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(picture->w, x1); ++x)
                count += pixel(x, y) != background ? 1 : 0;
        return count;
    };
    // A half size of 1.2 makes squares 2.4 wide at a spacing of 2.6, so neighbouring squares do
    // not overlap. The gutter samples further down sit 1.7 below a row, half of the 3.4 between
    // rows.
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_GT(drawnIn(places[i].x, places[i].y, 1.2f), 20) << Rows()[i].AssetAddress << " draws nothing";
    // The gutters between the rows of cells stay empty.
    for (std::size_t row = 0; row + COLUMNS < places.size(); row += COLUMNS)
        EXPECT_EQ(drawnIn(0, places[row].y - 1.7f, 0.05f), 0) << "below row " << row / COLUMNS;
    SDL_FreeSurface(picture);
}

} // namespace
