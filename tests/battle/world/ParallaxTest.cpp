// The parallax scenery through a real level load: battle control reads the level file, the scenery
// builds its layers under "SceneLayer", the level's load brings their sprites and held objects, and
// the layers then follow the main camera after every frame while the battle runs.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/control/GameControlModule.h"
#include "battle/control/levelfile/JsonRawData.h"
#include "battle/control/levelfile/SceneLayerJson.h"
#include "battle/roles/PlayerMessages.h"
#include "battle/roles/PlayerModule.h"
#include "battle/world/AutoObjectParallaxLayer.h"
#include "battle/world/AutoParallaxLayer.h"
#include "battle/world/BaseLayerObject.h"
#include "battle/world/BattleScene.h"
#include "battle/world/EditorParallaxModule.h"
#include "battle/world/ObjectParallaxLayer.h"
#include "battle/world/ParallaxLayer.h"
#include "battle/world/ParallaxModule.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAssetKind.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/config/ContentFileChecker.h"
#include "framework/core/CoroutineScript.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/LogModule.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

const std::string SHIPPED_CONTENT = std::string(GAME_SOURCE_DIR) + "/content";
// LoadTestLevel builds the level's file name from this id, but the pause test spells out
// "LevelData/9201.json", so the two must change together.
constexpr int LEVEL = 9201;
// Wide enough for the rounding of thirty summed drift steps, yet far below the smallest movement a
// test looks for, which is half a unit.
constexpr float EPSILON = 1e-3f;

// Transform numbers go into the level file as strings with two decimals, so 0.5 becomes "0.50" and
// finer steps are rounded away. Test coordinates should stay within hundredths.
std::string Text(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

json Tran(float x, float y, float z = 0) {
    return {{"l_Pos", {{"x", Text(x)}, {"y", Text(y)}, {"z", Text(z)}}},
            {"l_Sca", {{"x", "1.00"}, {"y", "1.00"}, {"z", "1.00"}}},
            {"l_Rot", {{"x", "0.00"}, {"y", "0.00"}, {"z", "0.00"}}}};
}

// Unlike the transform's strings, these components are written as plain JSON numbers.
json Vec(engine::Vector2 v) {
    return {{"x", v.x}, {"y", v.y}};
}

// The test's strip is 10 x 2 world units (500 x 100 pixels at 50 per unit).
constexpr float STRIP_WIDTH = 10;
constexpr float STRIP_HEIGHT = 2;

// One sprite layer as a level file holds it. The drift is written for the auto kind alone, so a
// value passed with the plain kind has no effect.
json SpriteLayer(const std::string& kind, engine::Vector2 factor, engine::Vector2 drift, bool horizontal,
                 bool vertical) {
    json layer = {{"C_Na", "Strip"}, {"Cl", kind}, {"Tran", Tran(0, 0)}, {"P_Eff", Vec(factor)}};
    if (kind == AutoParallaxLayer::TYPE)
        layer["AP_Eff"] = Vec(drift);
    layer["I_Hor"] = horizontal;
    layer["I_Ver"] = vertical;
    // The drawn size of 30 x 2 is three strip widths (3 x 10), so tiles remain on both sides of
    // the middle one. Draw mode 2 is what the texture test reads back as Tiled.
    layer["S_Ren"] = {{"R_Add", "SceneTexture/Test/Strip"}, {"D_M", 2}, {"S_Size", Vec({30, 2})}};
    return layer;
}

// One object layer holding two rocks made from the same template. RockA's place (1, 2) is added to
// the expected layer position in the first test, so moving it here means changing the offsets
// there.
json ObjectLayer(const std::string& kind, engine::Vector2 factor, engine::Vector2 drift) {
    json layer = {{"C_Na", "Rocks"}, {"Cl", kind}, {"Tran", Tran(0, 0)}, {"P_Eff", Vec(factor)}};
    if (kind == AutoObjectParallaxLayer::TYPE)
        layer["AP_Eff"] = Vec(drift);
    // Like the layers themselves, the held objects are keyed by their index as text beside a count
    // in "E_Cou".
    layer["LO_List"] = {
        {"E_Cou", 2},
        {"0", {{"C_Na", "RockA"}, {"Tran", Tran(1, 2)}, {"R_Add", "SceneObject/TestRock"}}},
        {"1", {{"C_Na", "RockB"}, {"Tran", Tran(-3, 0.5f)}, {"R_Add", "SceneObject/TestRock"}}}};
    return layer;
}

// A whole level file with the given scenery and an empty "B_Lay" list, so nothing but the scenery
// has to load.
json Level(const json& sceneLayers) {
    return {{"S_Lay", sceneLayers}, {"B_Lay", {{"B_Ty", 2}, {"E_Cou", 0}}}};
}

// Turns a list into the file's counted form: two layers give "E_Cou" 2 with the keys "0" and "1".
// A test that wants a gap in the indices has to write the object itself.
json Layers(const std::vector<json>& layers) {
    json out = {{"E_Cou", layers.size()}};
    for (size_t i = 0; i < layers.size(); ++i)
        out[std::to_string(i)] = layers[i];
    return out;
}

// A headless engine over a content folder, battle control, the player module (for its skill state
// and bus) and the real scenery module, with the battle scene's scenery root and a main camera that
// the test moves itself.
class ParallaxTest : public ::testing::Test {
protected:
    // Brings up the engine first, then the asset kinds, then the modules, and last the scene
    // objects. It stops at a failed Init with the module pointers still null, which TearDown
    // allows for.
    void Open(const std::string& contentDir, bool render = false) {
        engine::AppOptions options;
        options.headless = true;
        options.dataDir = (_folder.Path() / "data").string();
        options.contentDir = contentDir;
        _app = std::make_unique<engine::Application>(options);
        ASSERT_TRUE(_app->Init());
        engine::AssetStore* store = engine::AssetStore::Install(*_app);
        // Only a test that reads pixels back needs the renderer. Without it the sprite asset kind
        // is registered on its own, because layers must still load their sprites to be measured.
        if (render)
            engine::Renderer::Install(*_app);
        else
            engine::RegisterSpriteAssetKind(*store);
        ContentFileChecker::RegisterComponents();
        _log.InitModule();
        // The coroutine runner and the loader's spawn pool object are in the scene before the
        // loader is initialised.
        engine::SceneObject::Create("CoroutineScript")->AddComponent<CoroutineScript>();
        engine::SceneObject::Create(AsyncLoadModule::SPAWN_POOL_NAME);
        _loader = std::make_unique<AsyncLoadModule>();
        _loader->InitModule();
        _control = std::make_unique<GameControlModule>();
        _control->InitModule();
        _player = std::make_unique<PlayerModule>();
        _player->InitModule();
        _parallax = std::make_unique<ParallaxModule>();
        _parallax->InitModule();

        // The scenery root and camera appear after the modules' InitModule, so the modules can
        // find them no earlier than a level load or an update. The names and the tag come from
        // BattleScene, whose FindLayer the fixture also uses.
        engine::SceneObject* root = engine::SceneObject::Create(BattleScene::ROOT_NAME);
        engine::SceneObject::Create(BattleScene::SCENE_LAYER, root);
        _camera = engine::SceneObject::Create(BattleScene::CAMERA_NAME, root);
        _camera->SetTag(BattleScene::CAMERA_TAG);
        // The camera stands well in front of the scenery at z 0, and MoveCamera repeats this -100
        // on each move.
        _camera->GetTransform().SetPosition({0, 0, -100});
        auto* lens = _camera->AddComponent<engine::Camera>();
        lens->SetSize(BattleScene::CAMERA_SIZE);
        // Pure black matters here: the darkness test counts black pixels to find places the
        // scenery leaves uncovered.
        lens->SetBackgroundColor({0, 0, 0, 1});
    }

    // A content folder of the test's own: the 10 x 2 strip and a rock template of two sprites,
    // one of them on an inactive child.
    void OpenTestContent() {
        // 500 x 100 pixels at 50 per unit give the 10 x 2 units of STRIP_WIDTH and STRIP_HEIGHT,
        // and the jump distances in the tests follow from them. The layer's address
        // "SceneTexture/Test/Strip" resolves to this picture.
        Write("Pictures/Scene/Test/Strip.json",
              R"({"width": 500, "height": 100, "pixelsPerUnit": 50,
                  "shapes": [{"type": "rect", "x": 0, "y": 0, "w": 500, "h": 100, "fill": "#202040"}]})");
        Write("Pictures/Scene/Test/Rock.json",
              R"({"width": 20, "height": 20, "pixelsPerUnit": 50,
                  "shapes": [{"type": "circle", "cx": 10, "cy": 10, "r": 9, "fill": "#303060"}]})");
        // The sorting order 2 is what the file order test adds to the layer's own order. The
        // inactive "Glint" child gives the skill test sprites that must not be dimmed.
        Write("SceneObject/TestRock.json",
              R"({"name": "TestRock", "components": [{"type": "SpriteRenderer", "sortingOrder": 2,
                    "picture": "Pictures/Scene/Test/Rock.json", "color": [1, 1, 1, 1]}],
                  "children": [{"name": "Glint", "active": false, "components": [{"type": "SpriteRenderer",
                    "picture": "Pictures/Scene/Test/Rock.json"}]}]})");
        Open((_folder.Path() / "content").string());
    }

    // Runs in the reverse of Open: the level is cleared while the modules still work, the modules
    // are shut down, cached asset handles are let go, and the application is destroyed last. The
    // null checks cover an Open that stopped early.
    void TearDown() override {
        if (_control)
            GameControlModule::ClearLevel();
        if (_parallax)
            _parallax->DeinitModule();
        if (_player)
            _player->DeinitModule();
        if (_control)
            _control->DeinitModule();
        AsyncLoadModule::ClearCacheHandles();
        _parallax.reset();
        _player.reset();
        _control.reset();
        _loader.reset();
        _app.reset();
    }

    // Creates the folders on the way and replaces a file of the same name. The stream is a
    // temporary, so the file is closed and complete before the next statement can load it.
    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = _folder.Path() / "content" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // Loads the level and starts its battle.
    void Load(int levelId) {
        GameControlModule::EnterLevel(levelId);
        // Each step gives the asynchronous load one frame. The limit of 30 makes a load that never
        // finishes fail on the next line instead of hanging the test run.
        for (int i = 0; i < 30 && GameControlModule::LevelLoadStatus() == EnumLevelLoadState::Loading; ++i)
            _app->Step();
        // A failure returns from here, so a battle is never started on a level that did not load.
        ASSERT_EQ(GameControlModule::LevelLoadStatus(), EnumLevelLoadState::Complete);
        GameControlModule::StartBattle();
    }
    // Every call overwrites the same level file, so a test that loads several levels clears the
    // previous one first.
    void LoadTestLevel(const json& sceneLayers) {
        Write("LevelData/" + std::to_string(LEVEL) + ".json", Level(sceneLayers).dump());
        Load(LEVEL);
    }

    // One move of the camera, then the scenery's late update of that frame.
    void MoveCamera(engine::Vector2 to) {
        _camera->GetTransform().SetPosition({to.x, to.y, -100});
        // The update is called directly instead of through a whole engine step, so one call is
        // exactly one scenery update. The drift cases count on that: three calls at a drift of 60
        // move a layer by 3 units.
        _parallax->LateUpdate();
    }

    // Gives null past the end of the list, so a test can assert on a missing layer before using
    // it.
    static BaseParallaxLayer* Layer(size_t index) {
        const auto& layers = ParallaxModule::Layers();
        return index < layers.size() ? layers[index].Get() : nullptr;
    }
    static engine::SceneObject* SceneLayer() { return BattleScene::FindLayer(BattleScene::SCENE_LAYER); }
    // Searches everything below "SceneLayer", which takes in a strip's own renderer as well as the
    // sprites of held objects at any depth.
    static std::vector<engine::SpriteRenderer*> Sprites(bool includeInactive) {
        std::vector<engine::SpriteRenderer*> sprites;
        SceneLayer()->GetComponentsInChildren(sprites, includeInactive);
        return sprites;
    }

    // Declared first and therefore destroyed last, after everything that may still have files open
    // in it.
    testsupport::TempDir _folder{"parallax"};
    std::unique_ptr<engine::Application> _app;
    LogModule _log;
    GameMessagePool _messages;
    std::unique_ptr<AsyncLoadModule> _loader;
    std::unique_ptr<GameControlModule> _control;
    std::unique_ptr<PlayerModule> _player;
    std::unique_ptr<ParallaxModule> _parallax;
    // Borrowed from the scene that Open builds, and not to be used once TearDown has destroyed the
    // application.
    engine::SceneObject* _camera = nullptr;
};

// Each kind against a path of the camera: where the layer stands after the last move. A layer
// follows its share of the camera's way, drifts by "AP_Eff" / 60 per update, and a repeating
// strip jumps to camera + (distance modulo its size) once the camera is a whole size away.
TEST_F(ParallaxTest, EachKindFollowsTheCameraByItsShareDriftsAndRepeats) {
    struct Case {
        const char* name;
        json layer;
        // Each entry is one move and one update, so the length of the path also sets how often a
        // layer drifts. Repeating {0, 0} tests drift with the camera at rest.
        std::vector<engine::Vector2> cameraPath;
        engine::Vector2 expected;
    };
    const std::string sprite = ParallaxLayer::TYPE, autoSprite = AutoParallaxLayer::TYPE;
    const std::string objects = ObjectParallaxLayer::TYPE, autoObjects = AutoObjectParallaxLayer::TYPE;
    // Traced: half share ends at (6 x 0.5, 8 x 0.25) = (3, 2). With width 10 and the camera at 25,
    // 25 mod 10 is 5, so the strip lands on 25 + 5 = 30, while 9.5 is short of 10 and moves
    // nothing. Upwards, 5 mod 2 is 1, giving 6. Drift with follow is 4 x 0.5 - 30 / 60 = 1.5. A
    // drift of 600 is 10 per update, a whole width with remainder 0, so the strip returns to the
    // camera at 0 each time.
    const std::vector<Case> cases{
        {"share 0 stays in the world",
         SpriteLayer(sprite, {0, 0}, {}, false, false),
         {{3, 1}, {7, 3}},
         {0, 0}},
        {"share 1 keeps its place on screen",
         SpriteLayer(sprite, {1, 1}, {}, true, true),
         {{4, 2}, {26, -5}},
         {26, -5}},
        {"half share", SpriteLayer(sprite, {0.5f, 0.25f}, {}, false, false), {{2, 4}, {6, 8}}, {3, 2}},
        {"repeats: 25 to the right jumps to camera + 5",
         SpriteLayer(sprite, {0, 0}, {}, true, false),
         {{25, 0}},
         {30, 0}},
        {"repeats: 25 to the left jumps to camera - 5",
         SpriteLayer(sprite, {0, 0}, {}, true, false),
         {{-25, 0}},
         {-30, 0}},
        {"repeats: short of a size it stays",
         SpriteLayer(sprite, {0, 0}, {}, true, false),
         {{9.5f, 0}},
         {0, 0}},
        {"not repeating it stays however far",
         SpriteLayer(sprite, {0, 0}, {}, false, false),
         {{25, 0}},
         {0, 0}},
        {"repeats upwards by its height", SpriteLayer(sprite, {0, 0}, {}, false, true), {{0, 5}}, {0, 6}},
        {"drift 60 moves one unit per update",
         SpriteLayer(autoSprite, {0, 0}, {60, 0}, false, false),
         {{0, 0}, {0, 0}, {0, 0}},
         {3, 0}},
        {"a sprite strip drifts sideways only",
         SpriteLayer(autoSprite, {0, 0}, {0, 60}, false, false),
         {{0, 0}, {0, 0}},
         {0, 0}},
        {"drift and follow add up",
         SpriteLayer(autoSprite, {0.5f, 0}, {-30, 0}, false, false),
         {{4, 0}},
         {1.5f, 0}},
        {"a drifting strip repeats too",
         SpriteLayer(autoSprite, {0, 0}, {600, 0}, true, false),
         {{0, 0}, {0, 0}},
         {0, 0}},
        {"objects follow their share", ObjectLayer(objects, {0.5f, 0.5f}, {}), {{4, -2}}, {2, -1}},
        {"objects never repeat", ObjectLayer(objects, {0, 0}, {}), {{40, 0}}, {0, 0}},
        {"objects drift on both axes without end",
         ObjectLayer(autoObjects, {0, 0}, {60, -30}),
         std::vector<engine::Vector2>(30, {0, 0}),
         {30, -15}},
    };
    // One engine serves all the cases, so each pass has to undo what the last one left: its level
    // and its camera position.
    OpenTestContent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameControlModule::ClearLevel();
        // Set back before the load, since the paths and expected positions in the table are
        // counted from a camera at the origin when the layer is set up.
        _camera->GetTransform().SetPosition({0, 0, -100});
        LoadTestLevel(Layers({c.layer}));
        BaseParallaxLayer* layer = Layer(0);
        ASSERT_NE(layer, nullptr);
        // A layer that is not initialised could stay at the origin and pass the cases that expect
        // no movement.
        ASSERT_TRUE(layer->IsInited());
        for (engine::Vector2 to : c.cameraPath)
            MoveCamera(to);
        const engine::Vector3 at = layer->GetTransform().Position();
        EXPECT_NEAR(at.x, c.expected.x, EPSILON);
        EXPECT_NEAR(at.y, c.expected.y, EPSILON);
        if (auto* objectLayer = dynamic_cast<ObjectParallaxLayer*>(layer)) {
            // The held rocks ride with their layer at their own places in it.
            ASSERT_EQ(objectLayer->LayerObjects().size(), 2u);
            const engine::SceneObject* rock = objectLayer->LayerObjects()[0]->ContainObject();
            ASSERT_NE(rock, nullptr);
            // RockA sits at (1, 2) in its layer. With the layer at (2, -1) after a half share of
            // (4, -2), the rock must stand at (3, 1).
            EXPECT_NEAR(rock->GetTransform().Position().x, c.expected.x + 1, EPSILON);
            EXPECT_NEAR(rock->GetTransform().Position().y, c.expected.y + 2, EPSILON);
        }
    }
}

// A strip set back in depth keeps its z through every jump, on either axis.
TEST_F(ParallaxTest, ARepeatingStripKeepsItsDepthWhenItJumps) {
    struct Case {
        const char* name;
        bool horizontal;
        bool vertical;
        engine::Vector2 camera;
        engine::Vector2 expected;
    };
    // In the last case both axes jump in one update: 25 mod 10 leaves 5 and gives 30, while -5 mod
    // 2 leaves -1 and gives -6.
    const Case cases[] = {
        {"sideways", true, false, {25, 0}, {30, 0}},
        {"upwards", false, true, {0, 5}, {0, 6}},
        {"both at once", true, true, {25, -5}, {30, -6}},
    };
    // Neither 0 nor the camera's -100, so a jump that reset z or took it from the camera would
    // show.
    constexpr float DEPTH = 7.5f;
    OpenTestContent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameControlModule::ClearLevel();
        _camera->GetTransform().SetPosition({0, 0, -100});
        json layer = SpriteLayer(ParallaxLayer::TYPE, {0, 0}, {}, c.horizontal, c.vertical);
        layer["Tran"] = Tran(0, 0, DEPTH);
        LoadTestLevel(Layers({layer}));
        BaseParallaxLayer* strip = Layer(0);
        ASSERT_NE(strip, nullptr);
        // Checked before the camera moves, so that a depth lost while loading is not mistaken for
        // one lost in the jump.
        ASSERT_NEAR(strip->GetTransform().Position().z, DEPTH, EPSILON);
        MoveCamera(c.camera);
        const engine::Vector3 at = strip->GetTransform().Position();
        EXPECT_NEAR(at.x, c.expected.x, EPSILON);
        EXPECT_NEAR(at.y, c.expected.y, EPSILON);
        EXPECT_NEAR(at.z, DEPTH, EPSILON);
    }
}

// The repeat distance has to come from the sprite's texture, 10 x 2, and not from the drawn size
// of 30 x 2. Measured as 30, the strip would not jump until the camera had run past its drawn end.
TEST_F(ParallaxTest, ARepeatingStripMeasuresTheWholeTextureOfItsSprite) {
    OpenTestContent();
    LoadTestLevel(Layers({SpriteLayer(ParallaxLayer::TYPE, {0, 0}, {}, true, true)}));
    auto* strip = dynamic_cast<ParallaxLayer*>(Layer(0));
    ASSERT_NE(strip, nullptr);
    EXPECT_FLOAT_EQ(strip->textureUnitSizeX, STRIP_WIDTH);
    EXPECT_FLOAT_EQ(strip->textureUnitSizeY, STRIP_HEIGHT);
    const auto* renderer = strip->GetSceneObject()->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->GetSprite(), nullptr);
    EXPECT_EQ(renderer->DrawMode(), engine::EnumSpriteDrawMode::Tiled);
    EXPECT_FLOAT_EQ(renderer->Size().x, 30);
}

// The layers are built in file order, missing indices skipped, named by "C_Na" or else their class
// key, each drawn further forward than the last and all behind the actors; a layer object holds its
// template's copy without "(Clone)", and each layer writes itself back as it was read.
TEST_F(ParallaxTest, LayersAreBuiltInFileOrderAndWriteThemselvesBack) {
    OpenTestContent();
    json strip = SpriteLayer(ParallaxLayer::TYPE, {0.5f, 1}, {}, true, false);
    strip.erase("C_Na");
    const json rocks = ObjectLayer(AutoObjectParallaxLayer::TYPE, {1, 1}, {-0.5f, 0});
    // The count is 3 but index 1 is absent, so two layers are expected and the one stored under
    // "2" becomes Layer(1).
    LoadTestLevel({{"E_Cou", 3}, {"0", strip}, {"2", rocks}});

    ASSERT_EQ(ParallaxModule::Layers().size(), 2u);
    EXPECT_EQ(Layer(0)->GetSceneObject()->Name(), "ParallaxLayer");
    EXPECT_EQ(Layer(1)->GetSceneObject()->Name(), "Rocks");
    EXPECT_EQ(Layer(0)->GetSceneObject()->Parent(), SceneLayer());
    EXPECT_LT(Layer(0)->SortingOrder(), Layer(1)->SortingOrder());
    EXPECT_LT(Layer(1)->SortingOrder(), 0);

    auto* rockLayer = dynamic_cast<AutoObjectParallaxLayer*>(Layer(1));
    ASSERT_NE(rockLayer, nullptr);
    // Held objects keep their file order too, so the first one is RockA.
    const BaseLayerObject* rockA = rockLayer->LayerObjects()[0].Get();
    EXPECT_EQ(rockA->GetSceneObject()->Name(), "RockA");
    ASSERT_NE(rockA->ContainObject(), nullptr);
    EXPECT_EQ(rockA->ContainObject()->Name(), "TestRock");
    EXPECT_EQ(rockA->GetAddressableLocation(), "SceneObject/TestRock");
    const auto* rockSprite = rockA->ContainObject()->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(rockSprite->SortingOrder(), Layer(1)->SortingOrder() + 2)
        << "the template's order within the layer's";

    // A layer writes the name its object carries. The strip was read without "C_Na", so the class
    // key it was named by appears in what it writes.
    json expectedStrip = strip;
    expectedStrip["C_Na"] = "ParallaxLayer";
    for (const auto& [written, read] :
         {std::pair{Layer(0)->ToJson(), expectedStrip}, {Layer(1)->ToJson(), rocks}}) {
        // Both sides go through the same parser and reader and are compared as data, so key order
        // and number formatting do not count as differences.
        engine::Result<JsonRawData> raw = JsonRawData::Parse(json(written).dump(), "written layer");
        ASSERT_TRUE(raw) << raw.Error().Text();
        engine::Result<JsonRawData> original = JsonRawData::Parse(read.dump(), "read layer");
        ASSERT_TRUE(original);
        engine::Result<SceneLayerData> again = SceneLayerJson::Read(*raw);
        engine::Result<SceneLayerData> first = SceneLayerJson::Read(*original);
        ASSERT_TRUE(again) << again.Error().Text();
        ASSERT_TRUE(first);
        EXPECT_EQ(*again, *first) << json(written).dump();
    }
}

// While the player's skill runs every active sprite of the scenery is drawn at half brightness and
// nothing moves; when it ends the colour is white again and the layers catch up in one step.
TEST_F(ParallaxTest, TheSkillDimsAndHoldsTheSceneryAndItsEndRestoresIt) {
    OpenTestContent();
    LoadTestLevel(Layers({SpriteLayer(ParallaxLayer::TYPE, {0.5f, 0}, {}, false, false),
                          ObjectLayer(AutoObjectParallaxLayer::TYPE, {0, 0}, {60, 0})}));
    // Collected before the skill starts, because the test needs to know afterwards which sprites
    // were active when the dimming was applied.
    const std::vector<engine::SpriteRenderer*> active = Sprites(false);
    ASSERT_EQ(active.size(), 3u); // the strip and two rocks; the rocks' glints are inactive
    const std::vector<engine::SpriteRenderer*> all = Sprites(true);
    ASSERT_EQ(all.size(), 5u);
    // Only the colour channels are halved. The alpha stays 1, so nothing behind the scenery shines
    // through.
    const engine::Color dim{0.5f, 0.5f, 0.5f, 1};

    // The message goes over the player module's own bus, so the skill state can be switched
    // without a craft in the scene.
    PlayerModule::DispatchMsg(GameMessagePool::Get<PlayerUseSkillMessage>());
    ASSERT_TRUE(PlayerModule::IsUsingSkill());
    for (engine::SpriteRenderer* sprite : all) {
        const bool isActive = std::find(active.begin(), active.end(), sprite) != active.end();
        EXPECT_EQ(sprite->GetColor(), isActive ? dim : engine::Color::White());
    }
    // Unheld, these two moves would bring the strip to 4 and let the rocks drift to 2.
    MoveCamera({4, 0});
    MoveCamera({8, 0});
    EXPECT_NEAR(Layer(0)->GetTransform().Position().x, 0, EPSILON) << "held while the skill runs";
    EXPECT_NEAR(Layer(1)->GetTransform().Position().x, 0, EPSILON) << "no drift either";

    PlayerModule::DispatchMsg(GameMessagePool::Get<PlayerSkillEndMessage>());
    for (engine::SpriteRenderer* sprite : all)
        EXPECT_EQ(sprite->GetColor(), engine::Color::White());
    // The camera is already at 8 and does not move here, yet the strip goes from 0 to 8 x 0.5 = 4.
    // A layer therefore counts the camera's way from the last update it really made. Drift is not
    // made up for: one update gives 1, not 3.
    MoveCamera({8, 0});
    EXPECT_NEAR(Layer(0)->GetTransform().Position().x, 4, EPSILON) << "caught up in one step";
    EXPECT_NEAR(Layer(1)->GetTransform().Position().x, 1, EPSILON);
}

// The share of 1 makes any unwanted movement as large as the camera's own, so a layer that fails
// to wait is plain to see.
TEST_F(ParallaxTest, NothingMovesBeforeTheBattleStartsOrWhileItIsPaused) {
    OpenTestContent();
    Write("LevelData/9201.json",
          Level(Layers({SpriteLayer(ParallaxLayer::TYPE, {1, 0}, {}, false, false)})).dump());
    // Load is not used because it starts the battle as soon as the level is complete, and the
    // first check needs the state between the two.
    GameControlModule::EnterLevel(LEVEL);
    for (int i = 0; i < 30 && GameControlModule::LevelLoadStatus() == EnumLevelLoadState::Loading; ++i)
        _app->Step();
    ASSERT_EQ(GameControlModule::LevelLoadStatus(), EnumLevelLoadState::Complete);
    MoveCamera({3, 0});
    EXPECT_NEAR(Layer(0)->GetTransform().Position().x, 0, EPSILON) << "before the start";
    GameControlModule::StartBattle();
    GameControlModule::PauseGame();
    MoveCamera({5, 0});
    EXPECT_NEAR(Layer(0)->GetTransform().Position().x, 0, EPSILON) << "paused";
    GameControlModule::ResumeGame();
    // The position is the same as during the pause. The layer still arrives at 5, which includes
    // the way the camera went before the start.
    MoveCamera({5, 0});
    EXPECT_NEAR(Layer(0)->GetTransform().Position().x, 5, EPSILON);
}

// The level's teardown leaves nothing of the scenery, held objects included, and a new scene
// replaces the old one rather than adding to it.
TEST_F(ParallaxTest, ClearingTheSceneLeavesNothing) {
    OpenTestContent();
    const json layers = Layers({SpriteLayer(ParallaxLayer::TYPE, {0, 0}, {}, true, false),
                                ObjectLayer(ObjectParallaxLayer::TYPE, {0, 0}, {})});
    LoadTestLevel(layers);
    ASSERT_EQ(SceneLayer()->Children().size(), 2u);
    // The reference turns false once its object is destroyed, so it can be tested after the
    // teardown, when a plain pointer would dangle.
    engine::Ref<engine::SceneObject> held =
        dynamic_cast<ObjectParallaxLayer*>(Layer(1))->LayerObjects()[0]->ContainObject();
    ASSERT_TRUE(held);

    engine::Result<JsonRawData> raw = JsonRawData::Parse(layers["0"].dump(), "scene layer");
    ASSERT_TRUE(raw);
    engine::Result<SceneLayerData> strip = SceneLayerJson::Read(*raw);
    ASSERT_TRUE(strip) << strip.Error().Text();
    // Scenery data put together by hand, so that CreateScene can run over a scene that already
    // exists without a level load in between.
    SceneLayersData again;
    again.elementCount = 1;
    again.layers.push_back({0, *strip});
    ParallaxModule::CreateScene(again);
    // The replaced objects are counted after a frame has passed. The module's own list, in
    // contrast, is already empty straight after ClearLevel below.
    _app->Step();
    EXPECT_EQ(ParallaxModule::Layers().size(), 1u);
    EXPECT_EQ(SceneLayer()->Children().size(), 1u);
    EXPECT_FALSE(held) << "the old layers' held objects went with them";

    GameControlModule::ClearLevel();
    EXPECT_TRUE(ParallaxModule::Layers().empty());
    EXPECT_FALSE(ParallaxModule::IsLayerLoading());
    _app->Step();
    EXPECT_TRUE(SceneLayer()->Children().empty());
    MoveCamera({5, 0}); // nothing left to move
}

// A sprite layer whose picture never comes cannot be measured: it is said, and it does not repeat.
TEST_F(ParallaxTest, AStripWithoutItsSpriteDoesNotRepeat) {
    OpenTestContent();
    LoadTestLevel(Layers({SpriteLayer(ParallaxLayer::TYPE, {0, 0}, {}, true, false)}));
    auto* strip = dynamic_cast<ParallaxLayer*>(Layer(0));
    ASSERT_NE(strip, nullptr);
    // The load has finished with a good sprite, so taking it away and initialising again stands in
    // for a picture that did not arrive. The width measured at load must not linger.
    strip->GetSceneObject()->GetComponent<engine::SpriteRenderer>()->SetSprite(nullptr);
    {
        // The capture is limited to the Initialize call, so the expected error has to be reported
        // there and not during a later move.
        testsupport::ExpectErrors said{"no sprite to measure"};
        strip->Initialize();
        EXPECT_TRUE(said.HasError({"Strip", "no sprite to measure"})) << said.Dump();
    }
    // The same move takes a measured strip to 30, as the first test shows.
    MoveCamera({25, 0});
    EXPECT_NEAR(strip->GetTransform().Position().x, 0, EPSILON);
}

// The editing scene's twin moves whatever layers stand under "SceneLayer" every frame, battle or
// not, finds them itself when it has none, and takes them down at once.
TEST_F(ParallaxTest, TheEditorTwinMovesTheLayersItFindsAndDisposesThemAtOnce) {
    OpenTestContent();
    // The object is needed for LateUpdate alone. The layer list and the calls that build and
    // remove layers are static.
    EditorParallaxModule editor;
    const json layers = Layers({SpriteLayer(ParallaxLayer::TYPE, {0.5f, 0}, {}, false, false),
                                ObjectLayer(ObjectParallaxLayer::TYPE, {1, 1}, {})});
    engine::Result<JsonRawData> raw = JsonRawData::Parse(layers.dump(), "scene layers");
    ASSERT_TRUE(raw);
    SceneLayersData sceneLayers;
    sceneLayers.elementCount = 2;
    for (int i = 0; i < 2; ++i) {
        engine::Result<JsonRawData> layer = JsonRawData::Parse(layers[std::to_string(i)].dump(), "layer");
        ASSERT_TRUE(layer);
        engine::Result<SceneLayerData> data = SceneLayerJson::Read(*layer);
        ASSERT_TRUE(data) << data.Error().Text();
        sceneLayers.layers.push_back({i, *data});
    }
    // This sets up the layers and leaves their assets to be brought by the load requested next.
    EditorParallaxModule::CreateSceneInEditor(sceneLayers);
    bool loaded = false;
    AsyncLoadModule::DoLoad(EnumLoad::Cache, [&loaded] { loaded = true; });
    for (int i = 0; i < 10 && !loaded; ++i)
        _app->Step();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(EditorParallaxModule::IsLayerLoading()) << "the strip waits to be measured";
    // Measuring needs the sprite, so this call comes after the load has reported back. It also
    // ends the loading state.
    EditorParallaxModule::InitializeLayer();
    EXPECT_FALSE(EditorParallaxModule::IsLayerLoading());

    // Guards the point of the test: the layers below move although no battle is running.
    ASSERT_FALSE(GameControlModule::IsGameStarted());
    _camera->GetTransform().SetPosition({4, 2, -100});
    editor.LateUpdate();
    ASSERT_EQ(EditorParallaxModule::Layers().size(), 2u);
    // The camera stands at (4, 2), so the strip's half share gives x = 2 and the rocks' full share
    // gives y = 2.
    EXPECT_NEAR(EditorParallaxModule::Layers()[0]->GetTransform().Position().x, 2, EPSILON);
    EXPECT_NEAR(EditorParallaxModule::Layers()[1]->GetTransform().Position().y, 2, EPSILON);

    EditorParallaxModule::DisposeLayers();
    // No engine step lies in between, unlike the battle module's teardown, where a frame passes
    // before the children are counted.
    EXPECT_TRUE(SceneLayer()->Children().empty()) << "gone at once";
    // A layer placed by hand is found on the next update.
    engine::SceneObject* placed = engine::SceneObject::Create("Placed", SceneLayer());
    // A layer added by hand went through no load, so the test initialises it itself.
    placed->AddComponent<ObjectParallaxLayer>()->Initialize();
    editor.LateUpdate();
    ASSERT_EQ(EditorParallaxModule::Layers().size(), 1u);
    EditorParallaxModule::ClearScene();
    EXPECT_TRUE(SceneLayer()->Children().empty());
    EXPECT_TRUE(EditorParallaxModule::Layers().empty());
}

// ------------------------------------------------------------------------------------------------
// The shipped scenery of chapter 1.

struct ShippedLevel {
    int id;
    // Whether the level is expected to have a "Road" layer. Air levels must not have one.
    bool ground;
};
constexpr ShippedLevel CHAPTER_ONE[] = {{1001, false}, {1002, true}, {1003, true},
                                        {1004, false}, {1005, true}, {1006, true}};

// Relative luminance of an ARGB8888 pixel, 0..1.
float Luminance(uint32_t pixel) {
    // The shifts assume red in bits 16 to 23, green in 8 to 15 and blue in the lowest byte. The
    // darkness test converts its picture to that layout first.
    const float r = static_cast<float>((pixel >> 16) & 0xFF) / 255,
                g = static_cast<float>((pixel >> 8) & 0xFF) / 255, b = static_cast<float>(pixel & 0xFF) / 255;
    // The weights add up to 1, so white gives 1 and a grey of 0x80 about 0.5.
    return 0.2126f * r + 0.7152f * g + 0.0722f * b;
}

// Every level of the chapter loads its scenery without a word of complaint: each sprite and template
// address resolves, each strip is measured, and a ground level's road has its top edge on the ground
// line the craft stands on, with road under the camera wherever it can go.
TEST_F(ParallaxTest, ChapterOneScenerySitsBehindTheActorsAndCoversTheView) {
    Open(SHIPPED_CONTENT);
    for (const ShippedLevel& level : CHAPTER_ONE) {
        SCOPED_TRACE(level.id);
        GameControlModule::ClearLevel();
        Load(level.id);
        ASSERT_GE(ParallaxModule::Layers().size(), 4u);
        for (const engine::Ref<BaseParallaxLayer>& layer : ParallaxModule::Layers()) {
            SCOPED_TRACE(layer->GetSceneObject()->Name());
            ASSERT_TRUE(layer->IsInited());
            EXPECT_LT(layer->SortingOrder(), 0);
            if (auto* strip = dynamic_cast<ParallaxLayer*>(layer.Get()); strip && strip->infiniteHorizontal) {
                // Drawn three textures wide and never further than one from the camera.
                EXPECT_GE(strip->textureUnitSizeX, BattleScene::VIEW_WIDTH);
                // A strip up to one width from the camera still reaches half a width past it on
                // the near side, because three widths extend 1.5 to each side. With textures at
                // least as wide as the view, that half covers the screen's edge.
                EXPECT_GE(strip->GetSceneObject()->GetComponent<engine::SpriteRenderer>()->Size().x,
                          3 * strip->textureUnitSizeX - EPSILON);
            }
            if (auto* objects = dynamic_cast<ObjectParallaxLayer*>(layer.Get())) {
                // An object whose template did not load holds nothing, and the message names the
                // address to look for.
                for (const engine::Ref<BaseLayerObject>& object : objects->LayerObjects())
                    EXPECT_NE(object->ContainObject(), nullptr) << object->AssetAddress();
            }
        }
        const engine::SceneObject* road = SceneLayer()->Find("Road");
        EXPECT_EQ(road != nullptr, level.ground);
        if (!road)
            continue;
        // The extremes start the wrong way round, so a road without a single matching stretch
        // fails both checks at the end.
        float first = 1e9f, last = -1e9f;
        for (const engine::SceneObject* stretch : road->Children()) {
            const auto* sprite = stretch->GetComponentInChildren<engine::SpriteRenderer>();
            // The prefix test picks out the ground stretches, and whatever else stands on the road
            // layer is left out of the measurement.
            if (!sprite || stretch->Name().rfind("Ch1Ground", 0) != 0)
                continue;
            EXPECT_NEAR(stretch->GetTransform().Position().y, PlayerModule::GROUND_Y, EPSILON);
            // The stretch's position is taken as the middle of its sprite, so half the width
            // reaches to each side.
            const float half = sprite->GetSprite()->UnitSize().x / 2;
            first = std::min(first, stretch->GetTransform().Position().x - half);
            last = std::max(last, stretch->GetTransform().Position().x + half);
        }
        // The camera begins at 0 and sees half a view to the left of it, so the road must start at
        // least that far back.
        EXPECT_LE(first, -BattleScene::VIEW_WIDTH / 2);
        EXPECT_GE(last, 100 + BattleScene::VIEW_WIDTH / 2) << "road to the end of the run";
    }
}

// One air and one ground level drawn as the battle shows them (the ground one some way down its
// road), read back: the scenery fills the screen, is dark, and stays low in contrast so the actors
// read over it. SCENERY_TEST_SHOT=<prefix> keeps the pictures as <prefix>-<level>.png.
TEST_F(ParallaxTest, ChapterOneSceneryIsDarkAndQuiet) {
    // The renderer is installed here, since this test draws a frame and reads its pixels.
    Open(SHIPPED_CONTENT, true);
    testsupport::TempDir shots{"scenery-shot"};
    for (const auto& [levelId, cameraX] : {std::pair{1001, 0.0f}, {1002, 37.0f}}) {
        SCOPED_TRACE(levelId);
        GameControlModule::ClearLevel();
        Load(levelId);
        // The way there, a frame at a time as the rig follows the craft.
        for (float x = 0; x < cameraX; x += 0.05f)
            MoveCamera({x, 0});
        // The camera rests while the layers go on updating, so the picture shows the drifting
        // layers away from their starting places.
        for (int i = 0; i < 120; ++i) // two seconds of drift
            MoveCamera({cameraX, 0});
        engine::Renderer* renderer = engine::Renderer::Instance();
        ASSERT_NE(renderer, nullptr);
        renderer->RenderFrame();
        const std::string shot = (shots.Path() / ("scenery-" + std::to_string(levelId) + ".png")).string();
        ASSERT_TRUE(renderer->SaveScreenshot(shot));
        // The temporary folder goes away with the test, so a picture to be looked at is copied
        // out. With the variable unset nothing is kept.
        if (const char* keep = std::getenv("SCENERY_TEST_SHOT"))
            std::filesystem::copy_file(shot, std::string(keep) + "-" + std::to_string(levelId) + ".png",
                                       std::filesystem::copy_options::overwrite_existing);

        SDL_Surface* saved = IMG_Load(shot.c_str());
        ASSERT_NE(saved, nullptr) << IMG_GetError();
        // The loaded picture may be in any pixel format. Converting it fixes the layout that
        // Luminance and the black test read.
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(saved);
        ASSERT_NE(picture, nullptr);
        double sum = 0;
        float brightest = 0;
        int black = 0;
        const int count = picture->w * picture->h;
        for (int y = 0; y < picture->h; ++y)
            for (int x = 0; x < picture->w; ++x) {
                // The pitch is the length of a row in bytes and may include padding, so it is
                // divided by the 4 bytes of a pixel and used in place of the width.
                const uint32_t pixel =
                    static_cast<const uint32_t*>(picture->pixels)[y * (picture->pitch / 4) + x];
                const float luminance = Luminance(pixel);
                sum += luminance;
                brightest = std::max(brightest, luminance);
                // The mask drops alpha, so any pixel with all three colours at zero counts as
                // background. Scenery art must therefore avoid pure black itself.
                black += (pixel & 0xFFFFFF) == 0 ? 1 : 0;
            }
        SDL_FreeSurface(picture);
        EXPECT_EQ(black, 0) << "the camera's black background shows through";
        // The average limits the picture as a whole, while the brightest pixel below catches a
        // single glaring spot that an average over the screen would hide.
        EXPECT_LT(sum / count, 0.12) << "too bright to sit behind the actors";
        EXPECT_LT(brightest, 0.7f) << "a spot that would compete with the actors";
    }
}

} // namespace
