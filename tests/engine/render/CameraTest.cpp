/*
 * Checks how world, screen and canvas positions map onto each other when the window does not have
 * the 9:16 shape of the picture. The camera tests create a RenderTestApp first and then objects
 * with cameras. The screen size is shared static state, so the tests that change it put 540 by 960
 * back at the end. The last test draws a frame and reads its pixels.
 */
#include <gtest/gtest.h>

#include "RenderTestApp.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

using namespace engine;

struct ScreenCase {
    int width, height;
    RectF viewport; // expected letterbox, top-left origin
};

TEST(CameraTest, WorldScreenRoundTripThroughLetterboxedViewports) {
    RenderTestApp t;
    SceneObject* o = SceneObject::Create("Camera");
    auto* cam = o->AddComponent<Camera>();
    cam->SetSize(7);
    o->GetTransform().SetPosition({3, -2, -100});
    o->GetTransform().SetEulerAngles({0, 0, 30});
    // Moves the view centre from {3, -2} to {3.25, -2.5}. The camera is turned by 30 degrees, but
    // the offset is added along the world axes.
    cam->SetShakeOffset({0.25f, -0.5f});

    // The viewport is the largest 9:16 area that fits, centred. At 1000 by 960 it is 960 * 9 / 16
    // = 540 wide, leaving (1000 - 540) / 2 = 230 on either side.
    const ScreenCase cases[] = {
        {540, 960, {0, 0, 540, 960}},
        {1000, 960, {230, 0, 540, 960}}, // wide window: bars left and right
        {540, 1200, {0, 120, 540, 960}}, // tall window: bars top and bottom
        {1080, 1920, {0, 0, 1080, 1920}},
    };
    // Some of these lie outside the view or at other depths; they must survive the round trip too.
    const Vector3 points[] = {{0, 0, 0}, {3.25f, -2.5f, 5}, {-10, 7.5f, 1}, {100, -40, 0}};
    for (const ScreenCase& c : cases) {
        Screen::SetSize(c.width, c.height);
        EXPECT_EQ(Screen::Viewport(), c.viewport) << c.width << "x" << c.height;
        for (Vector3 p : points) {
            Vector3 s = cam->WorldToScreenPoint(p);
            Vector3 back = cam->ScreenToWorldPoint(s);
            EXPECT_NEAR(back.x, p.x, 1e-3f);
            EXPECT_NEAR(back.y, p.y, 1e-3f);
            EXPECT_NEAR(back.z, p.z, 1e-3f);
        }
        // The shaken camera's centre is the viewport's centre (screen y up from the bottom).
        Vector3 centre = cam->WorldToScreenPoint({3.25f, -2.5f, 0});
        EXPECT_NEAR(centre.x, c.viewport.x + c.viewport.w / 2, 1e-2f);
        // The viewport counts y from the top and screen points from the bottom, hence the
        // subtraction.
        EXPECT_NEAR(centre.y, static_cast<float>(c.height) - (c.viewport.y + c.viewport.h / 2), 1e-2f);
        // The depth is the distance along z from the camera at -100 to the point at 0.
        EXPECT_NEAR(centre.z, 100, 1e-3f);
    }
    // Unrotated: Size is half the viewport's height, and up is up on screen.
    o->GetTransform().SetEulerAngles({0, 0, 0});
    cam->SetShakeOffset({});
    Screen::SetSize(540, 1200);
    // Seven above the centre is the upper edge of the view, just under the 120 pixel bar.
    Vector3 top = cam->WorldToScreenPoint({3, -2 + 7, 0});
    EXPECT_NEAR(top.y, 1200 - 120, 1e-2f);
    // Half the width is 7 * 540 / 960 = 3.9375, and with no side bars that edge is the window's.
    Vector3 right = cam->WorldToScreenPoint({3 + 7 * 540.0f / 960.0f, -2, 0});
    EXPECT_NEAR(right.x, 540, 1e-2f);
    Screen::SetSize(540, 960);
}

TEST(CameraTest, CanvasAndScreenSpacesMeetAtTheViewportCorners) {
    Screen::SetSize(1000, 960);
    Vector2 bottomLeft = Screen::CanvasToScreen({0, 0});
    Vector2 topRight = Screen::CanvasToScreen({1080, 1920});
    EXPECT_FLOAT_EQ(bottomLeft.x, 230);
    EXPECT_FLOAT_EQ(bottomLeft.y, 0);
    EXPECT_FLOAT_EQ(topRight.x, 770);
    EXPECT_FLOAT_EQ(topRight.y, 960);
    // One canvas unit is half a pixel here, so x is (500 - 230) * 2 = 540 and y is 480 * 2 = 960.
    Vector2 c = Screen::ScreenToCanvas({500, 480});
    EXPECT_FLOAT_EQ(c.x, 540);
    EXPECT_FLOAT_EQ(c.y, 960);
    Screen::SetSize(540, 960);
}

// Without a tag the first camera is the main one. A tagged camera takes over only while its object
// is active.
TEST(CameraTest, MainPrefersTheTaggedCamera) {
    RenderTestApp t;
    auto* first = SceneObject::Create("A")->AddComponent<Camera>();
    SceneObject* b = SceneObject::Create("B");
    auto* tagged = b->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), first);
    b->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), tagged);
    b->SetActive(false);
    EXPECT_EQ(Camera::Main(), first);
}

} // namespace

namespace {

TEST(CameraTest, WideOutputDrawsTheWorldOnlyInsideThePillarbox) {
    RenderTestApp t(1000, 960);
    auto* cam = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    cam->SetBackgroundColor({0, 0, 1, 1});
    t.app->Step();
    // The viewport covers columns 230 to 769, so the checks sit on both sides of each border. The
    // mask drops the top byte and leaves only the colour.
    EXPECT_EQ(t.Pixel(229, 480) & 0xFFFFFF, 0u) << "left bar";
    EXPECT_EQ(t.Pixel(230, 480) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(t.Pixel(769, 480) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(t.Pixel(770, 480) & 0xFFFFFF, 0u) << "right bar";
    engine::Screen::SetSize(540, 960);
}

} // namespace
