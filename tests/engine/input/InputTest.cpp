/*
 * Drives Input through a headless Application and checks what listeners hear and what polling
 * reports. Each test queues SDL events or direct pointer and key injections, then calls Step,
 * which is when listeners are called and the per-frame state changes. The fixture collects pointer
 * events in one vector, so a test that steps several times must swap or clear it before counting.
 * Positions are checked in screen points and in a 1080 by 1920 canvas, both with y up.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <vector>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace {

using namespace engine;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder;
        // TearDown deletes it, so tests in one process can reuse the path.
        _folder = std::filesystem::temp_directory_path() / ("input-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        AppOptions o;
        o.headless = true;
        o.dataDir = _folder.string();
        o.contentDir = std::string(GAME_SOURCE_DIR) + "/content";
        app = std::make_unique<Application>(o);
        // A failed ASSERT here skips the test body but TearDown still runs, where resetting the
        // null input is harmless.
        ASSERT_TRUE(app->Init());
        input = std::make_unique<Input>(*app);
        input->AddPointerListener([this](const PointerEvent& e) { events.push_back(e); });
        // Exactly half the canvas in both directions, so there are no bars and one point is two
        // canvas units.
        Screen::SetSize(540, 960);
        Screen::SetPointScale({1, 1});
    }
    void TearDown() override {
        // Input was built from *app, so it goes first.
        input.reset();
        app.reset();
        // The size is static and outlives the fixture, so a test's own size must not leak into the
        // next one.
        Screen::SetSize(540, 960);
        // With an error code, a failed removal does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(_folder, ec);
    }

    // SDL_Event is a union, so the coordinates must go into the member that matches the type:
    // motion for moves, button for presses and releases.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = which;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window, with y down.
    static SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger = 77, SDL_TouchID touch = 3) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.fingerId = finger;
        e.tfinger.touchId = touch;
        return e;
    }

    std::unique_ptr<Application> app;
    std::unique_ptr<Input> input;
    std::vector<PointerEvent> events;

private:
    std::filesystem::path _folder;
};

TEST_F(InputTest, MouseAndTouchGiveTheSamePointerEvents) {
    // The same press, drag and release: once with the mouse (window points), once with a finger
    // (normalised), on a wide window where the canvas is pillarboxed.
    Screen::SetSize(1000, 960);
    const SDL_Event mouse[] = {Mouse(SDL_MOUSEBUTTONDOWN, 500, 480), Mouse(SDL_MOUSEMOTION, 550, 384),
                               Mouse(SDL_MOUSEBUTTONUP, 550, 384)};
    // The same points as the mouse's: 0.55 * 1000 = 550 and 0.4 * 960 = 384.
    const SDL_Event touch[] = {Finger(SDL_FINGERDOWN, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 0.55f, 0.4f),
                               Finger(SDL_FINGERUP, 0.55f, 0.4f)};
    std::vector<PointerEvent> fromMouse, fromTouch;
    for (const SDL_Event& e : mouse)
        input->InjectEvent(e);
    app->Step();
    // Swapping with an empty vector also leaves events empty for the touch run.
    fromMouse.swap(events);
    for (const SDL_Event& e : touch)
        input->InjectEvent(e);
    app->Step();
    fromTouch.swap(events);

    // Must stop the test on failure, as the loop below indexes three entries of each.
    ASSERT_EQ(fromMouse.size(), 3u);
    ASSERT_EQ(fromTouch.size(), 3u);
    const EnumPointerEventType types[] = {EnumPointerEventType::Down, EnumPointerEventType::Move,
                                          EnumPointerEventType::Up};
    for (size_t i = 0; i < 3; ++i) {
        const PointerEvent& m = fromMouse[i];
        const PointerEvent& f = fromTouch[i];
        EXPECT_EQ(m.type, types[i]);
        EXPECT_EQ(f.type, types[i]);
        EXPECT_EQ(m.pointerId, 0);
        EXPECT_EQ(f.pointerId, 0);
        EXPECT_EQ(m.pressed, f.pressed);
        EXPECT_NEAR(m.position.x, f.position.x, 1e-3f);
        EXPECT_NEAR(m.position.y, f.position.y, 1e-3f);
        EXPECT_NEAR(m.canvasPosition.x, f.canvasPosition.x, 1e-2f);
        EXPECT_NEAR(m.canvasPosition.y, f.canvasPosition.y, 1e-2f);
    }
    // The window's middle is the canvas's middle; y is up.
    EXPECT_NEAR(fromMouse[0].canvasPosition.x, 540, 1e-2f);
    // The canvas is 540 points wide here, with bars of 230 at the sides: x = (500 - 230) * 2 =
    // 540, y = (960 - 480) * 2 = 960.
    EXPECT_NEAR(fromMouse[0].canvasPosition.y, 960, 1e-2f);
    EXPECT_NEAR(fromMouse[1].delta.x, 50, 1e-3f);
    // SDL's y fell from 480 to 384, which is 96 upwards, or 192 on the canvas.
    EXPECT_NEAR(fromMouse[1].delta.y, 96, 1e-3f);
    EXPECT_NEAR(fromMouse[1].canvasDelta.x, 100, 1e-2f);
    EXPECT_NEAR(fromTouch[1].canvasDelta.y, 192, 1e-2f);
    EXPECT_TRUE(fromTouch[0].fromTouch);
    EXPECT_FALSE(fromMouse[0].fromTouch);
}

TEST_F(InputTest, InjectedPointArrivesWithItsCanvasPosition) {
    struct Case {
        int w, h;
        Vector2 screen, canvas;
    };
    const Case cases[] = {
        {540, 960, {0, 0}, {0, 0}},
        {540, 960, {135, 720}, {270, 1440}},
        {540, 1200, {540, 1080}, {1080, 1920}}, // letterboxed: bars of 120 px top and bottom
        {540, 1200, {270, 60}, {540, -120}},    // in the bottom bar: outside the canvas
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        // Unlike SDL events, these points already have y up. At 540 by 1200 the lower bar is taken
        // off first: (1080 - 120) * 2 = 1920, and (60 - 120) * 2 = -120, which is not clamped.
        input->InjectPointerDown(c.screen);
        input->InjectPointerUp(c.screen);
        app->Step();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_NEAR(events[0].canvasPosition.x, c.canvas.x, 1e-2f);
        EXPECT_NEAR(events[0].canvasPosition.y, c.canvas.y, 1e-2f);
        // Without this the next case would count four events.
        events.clear();
    }
}

TEST_F(InputTest, PerFrameStateAndExtraFingers) {
    input->InjectEvent(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 5));
    app->Step();
    EXPECT_TRUE(input->GetPointerDown(0));
    EXPECT_TRUE(input->GetPointer(0));
    input->InjectEvent(Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 6));
    app->Step();
    EXPECT_FALSE(input->GetPointerDown(0)) << "down lasts one frame";
    EXPECT_TRUE(input->GetPointer(0));
    EXPECT_TRUE(input->GetPointerDown(1)) << "a second finger is pointer 1";
    // 0.9 * 540 = 486.
    EXPECT_NEAR(input->PointerPosition(1).x, 486, 1e-3f);
    input->InjectEvent(Finger(SDL_FINGERUP, 0.1f, 0.1f, 5));
    // Copies of touches as mouse events, and of mouse as touches, are not counted twice.
    input->InjectEvent(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID));
    input->InjectEvent(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 9, SDL_MOUSE_TOUCHID));
    // Drops the two downs already heard, so the one event counted after the step is finger 5's
    // release.
    events.clear();
    app->Step();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(input->GetPointerUp(0));
    EXPECT_FALSE(input->GetPointer(0));
    // The finger still held keeps id 1 when pointer 0 lifts; ids do not shift down.
    EXPECT_TRUE(input->GetPointer(1));
    input->InjectEvent(Finger(SDL_FINGERDOWN, 0.2f, 0.2f, 8));
    app->Step();
    EXPECT_TRUE(input->GetPointerDown(0)) << "a new finger takes the free id 0";
}

TEST_F(InputTest, KeysAndListenerRemoval) {
    std::vector<KeyEvent> keys;
    int id = input->AddKeyListener([&](const KeyEvent& k) { keys.push_back(k); });
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_ESCAPE;
    input->InjectEvent(down);
    app->Step();
    EXPECT_TRUE(input->GetKeyDown(SDLK_ESCAPE));
    EXPECT_TRUE(input->GetKey(SDLK_ESCAPE));
    // The same event marked as a repeat still reaches the listener but does not set GetKeyDown
    // again.
    down.key.repeat = 1;
    input->InjectEvent(down);
    app->Step();
    EXPECT_FALSE(input->GetKeyDown(SDLK_ESCAPE)) << "a repeat is not a new press";
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_TRUE(keys[1].repeat);
    input->RemoveListener(id);
    input->InjectKeyUp(SDLK_ESCAPE);
    app->Step();
    EXPECT_TRUE(input->GetKeyUp(SDLK_ESCAPE));
    EXPECT_FALSE(input->GetKey(SDLK_ESCAPE));
    // Removal silences the listener only; the polled state above still followed the release.
    EXPECT_EQ(keys.size(), 2u);
}

} // namespace
