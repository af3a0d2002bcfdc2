/*
 * Gives UI tests a running headless application to drive: the fixture builds an application, an
 * input source, the tween manager, the UI system and a root canvas, and takes them down
 * afterwards. A test adds elements below the canvas, injects pointer events at positions measured
 * from the canvas centre, then steps frames to let the application run. Screen size, tween manager
 * and UI system are reached through static calls, so setup and teardown have to put them in order
 * around each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace uitest {

using namespace engine;

// A headless application with input and the UI installed, a 540x960 output (half the
// reference size) and one root canvas scaled to the 1080x1920 reference.
class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        _folder = std::filesystem::temp_directory_path() / ("ui-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        AppOptions o;
        o.headless = true;
        o.dataDir = _folder.string();
        o.contentDir = std::string(GAME_SOURCE_DIR) + "/content";
        app = std::make_unique<Application>(o);
        ASSERT_TRUE(app->Init());
        Screen::SetSize(540, 960);
        Screen::SetPointScale({1, 1});
        input = std::make_unique<Input>(*app);
        TweenManager::Install(*app);
        UISystem::Install(*app);
        canvasObject = SceneObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<CanvasScaler>();
    }
    void TearDown() override {
        // Setup is undone in reverse: what was installed on the application goes first, then the
        // input built from it, then the application itself.
        TweenManager::Instance().Clear();
        UISystem::Uninstall();
        input.reset();
        app.reset();
        Screen::SetSize(540, 960);
        std::error_code ec;
        // The error_code overload reports a failed delete through ec instead of throwing out of
        // TearDown.
        std::filesystem::remove_all(_folder, ec);
    }

    // A child with a rect (centre anchors unless given) and optionally an image.
    RectTransform& Rect(const char* name, SceneObject* parent, Vector2 position, Vector2 size,
                        bool withImage = true) {
        // A null parent puts the child directly under the root canvas.
        SceneObject* o = SceneObject::Create(name, parent ? parent : canvasObject);
        if (withImage)
            o->AddComponent<Image>();
        RectTransform& rt = RectTransform::Ensure(*o);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return rt;
    }
    // Canvas units from the canvas centre to screen pixels.
    static Vector2 ScreenAt(Vector2 canvasFromCentre) {
        // The centre, {0, 0}, becomes canvas point (540, 960), which is pixel (270, 480) on the
        // half-size output.
        return Screen::CanvasToScreen({REFERENCE_WIDTH * 0.5f + canvasFromCentre.x,
                                       REFERENCE_HEIGHT * 0.5f + canvasFromCentre.y});
    }
    void Down(Vector2 at) { input->InjectPointerDown(ScreenAt(at)); }
    void Move(Vector2 at) { input->InjectPointerMove(ScreenAt(at)); }
    void Up(Vector2 at) { input->InjectPointerUp(ScreenAt(at)); }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i)
            app->Step();
    }
    EventSystem& Events() { return UISystem::Instance()->Events(); }

    std::unique_ptr<Application> app;
    std::unique_ptr<Input> input;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;

private:
    std::filesystem::path _folder;
};

} // namespace uitest
