/*
 * Base fixture for UI tests that need a running engine without a window. SetUp writes the content
 * folder, starts the application, installs the engine services on it, and then instantiates the UI
 * root that the UI module works on. Tests add their own content with WriteFile, inject input, and
 * call Frame so that loads and events are processed. TearDown takes the services down again,
 * because several of them are global and would carry over into the next test.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteAssetKind.h"
#include "engine/ui/UISystem.h"
#include "framework/core/CoroutineScript.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/LogModule.h"
#include "framework/ui/UIAtlasCache.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/UIObjectPool.h"
#include "tests/engine/save/TempFolder.h"

namespace screentest {

// A headless game frame of its own: a content folder written by the test (with the real UI
// root template copied in), the asset store, input, the UI toolkit, tweens, the routine host,
// the message and UI pools, and the UI module on a live UI root. Frame() runs engine frames.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile("UI/UIRoot.prefab.json", ReadSource("content/UI/UIRoot.prefab.json"));
        engine::AppOptions options;
        options.headless = true;
        options.dataDir = (_folder.Path() / "data").string();
        options.contentDir = Content().string();
        app = std::make_unique<engine::Application>(options);
        ASSERT_TRUE(app->Init());
        // A fixed size and a point scale of 1 make injected positions and layout results the same
        // on any machine.
        engine::Screen::SetSize(540, 960);
        engine::Screen::SetPointScale({1, 1});
        store = engine::AssetStore::Install(*app);
        engine::RegisterSpriteAssetKind(*store);
        engine::RegisterRenderComponents();
        input = std::make_unique<engine::Input>(*app);
        engine::UISystem::Install(*app);
        engine::TweenManager::Install(*app);
        _log.InitModule();
        engine::SceneObject::Create("CoroutineScript")->AddComponent<CoroutineScript>();
        auto root = store->LoadNow(engine::TemplateAsset::ASSET_KIND, "UI/UIRoot");
        // A fatal assertion in SetUp keeps the test body from running, so tests can rely on uiRoot
        // and module being there.
        ASSERT_EQ(root->status, engine::AssetStatus::Succeeded) << root->error;
        // The loaded asset is only a template; the instance made from it is the live tree in which
        // layers are looked up.
        uiRoot = std::static_pointer_cast<engine::TemplateAsset>(root->result)->objectTemplate->Instantiate();
        ASSERT_NE(uiRoot, nullptr);
        // Created last, once the UI root is live in the scene.
        module = std::make_unique<UIModule>();
        module->InitModule();
    }
    void TearDown() override {
        // Goes roughly backwards through SetUp: the UI module first, then cached atlases and
        // running tweens, then the services, and the application they were installed on last.
        module.reset();
        UIAtlasCache::Clear();
        engine::TweenManager::Instance().Clear();
        engine::UISystem::Uninstall();
        input.reset();
        engine::AssetStore::Uninstall();
        app.reset();
        // The screen size is global and a test may have changed it, so the standard size is put
        // back.
        engine::Screen::SetSize(540, 960);
    }

    std::filesystem::path Content() const { return _folder.Path() / "content"; }
    void WriteFile(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = Content() / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a test asks the store to load it. An existing file is overwritten.
        std::ofstream(path) << text;
    }
    // Reads from the source tree named at build time. A file that cannot be opened yields an empty
    // string rather than an error.
    static std::string ReadSource(const std::string& relative) {
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/" + relative);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A page: a stretched root with Content holding Top, Middle and Bottom, and a touchable
    // image "Pad" in the middle of the screen under Middle.
    void WritePage(const std::string& address) {
        // The address serves as both path and name: "UI/Shop" writes UI/Shop.prefab.json, whose
        // root object is called "UI/ShopPage".
        WriteFile(address + ".prefab.json", R"({
          "name": ")" + address + R"(Page",
          "components": [{ "type": "RectTransform" }],
          "children": [{
            "name": "Content",
            "components": [{ "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1] }],
            "children": [
              { "name": "Top", "components": [{ "type": "RectTransform" }] },
              { "name": "Middle", "components": [{ "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1] }],
                "children": [{ "name": "Pad", "components": [
                  { "type": "RectTransform", "sizeDelta": [300, 300] }, { "type": "Image" }] }] },
              { "name": "Bottom", "components": [{ "type": "RectTransform" }] }
            ]
          }]
        })");
    }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i)
            app->Step();
    }
    // Press and release at the screen's centre.
    void TapCentre() {
        const engine::Vector2 centre{engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f};
        input->InjectPointerDown(centre);
        // The press gets a frame of its own before the release is injected, so the two are handled
        // in separate steps. At 540 by 960 both land at (270, 480).
        Frame();
        input->InjectPointerUp(centre);
        Frame();
    }
    engine::SceneObject* Layer(const char* name) const { return UIModule::GetLayer(name); }
    engine::SceneObject* BackupPool() const { return uiRoot->Find("Canvas/UIParent/BackupLayer/UIPool"); }

    std::unique_ptr<engine::Application> app;
    engine::AssetStore* store = nullptr;
    std::unique_ptr<engine::Input> input;
    engine::SceneObject* uiRoot = nullptr;
    std::unique_ptr<UIModule> module;

private:
    // These members are constructed before SetUp runs and destroyed after TearDown, so the folder,
    // log module and pools outlast the application.
    TempFolder _folder;
    LogModule _log;
    GameMessagePool _messages;
    UIObjectPool _uiPool;
};

} // namespace screentest
