/*
 * Runs skeleton graphics in a stepped app with an offscreen renderer and checks drawing order,
 * clipping, timing and loading. The pixel test steps the app and reads colours back from the
 * output surface. The timing test counts steps until a callback reports the end of an animation,
 * and the template test goes from JSON through instantiation to swapping the skeleton on a live
 * object.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/anim/SkeletonFixture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/UISystem.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// A 540x960 offscreen output (half the 1080x1920 reference: one canvas unit is half a pixel),
// one scaled root canvas, and the fixture skeleton under a second address too.
class SkeletonGraphicTest : public SkeletonContentTest {
protected:
    void SetUp() override {
        // If the app fails to start, set-up returns here, because the lines below dereference app.
        ASSERT_NO_FATAL_FAILURE(StartApp({{"Copy.skel.json", SKELETON_FIXTURE}}));
        renderer = std::make_unique<Renderer>(*app, 540, 960);
        Screen::SetSize(540, 960);
        input = std::make_unique<Input>(*app);
        UISystem::Install(*app);
        Time::SetTimeScale(1);
        canvasObject = SceneObject::Create("Canvas");
        canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<CanvasScaler>();
    }
    // Renderer, input and UI system were built on the app, so they are released in reverse order
    // before the base class tears down. The time scale is global, and a value left by one test
    // would carry over into the next.
    void TearDown() override {
        Time::SetTimeScale(1);
        UISystem::Uninstall();
        input.reset();
        renderer.reset();
        SkeletonContentTest::TearDown();
    }

    RectTransform& Rect(const char* name, SceneObject* parent, Vector2 position, Vector2 size) {
        RectTransform& rt = RectTransform::Ensure(*SceneObject::Create(name, parent));
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return rt;
    }
    SkeletonGraphic* Figure(SceneObject* parent, Vector2 position, const char* animation, bool loop) {
        RectTransform& rt = Rect("Figure", parent, position, {200, 200});
        auto* graphic = rt.GetSceneObject()->AddComponent<SkeletonGraphic>();
        graphic->AnimationName = animation;
        graphic->Loop = loop;
        // The name and loop flag are set before the data, so they are in place when it arrives.
        // The timing test uses the animation state straight after this returns, with no frame
        // between.
        graphic->SetSkeletonData(LoadFixture());
        return graphic;
    }
    // The output pixel at canvas units from the canvas centre (y up), as 0xRRGGBB.
    uint32_t At(float x, float y) const {
        SDL_Surface* s = renderer->OffscreenSurface();
        // The centre of the 540 by 960 surface is 270, 480, and rows count downwards, hence the
        // minus for y. The point (125, 75) lands on pixel 332, 442. The point has to lie inside
        // the canvas.
        int px = static_cast<int>(270 + x * 0.5f), py = static_cast<int>(480 - y * 0.5f);
        // pitch is the row length in bytes, so dividing by 4 gives it in 32-bit pixels; the mask
        // drops the top byte.
        return static_cast<const uint32_t*>(s->pixels)[py * (s->pitch / 4) + px] & 0xFFFFFF;
    }

    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Input> input;
    SceneObject* canvasObject = nullptr;
};

// Compares channel by channel with a tolerance of 2, which absorbs rounding: half of 255 may come
// out as 0x7F or 0x80. The casts to int let a difference go negative before abs.
bool Near(uint32_t rgb, uint32_t want) {
    for (int shift : {16, 8, 0})
        if (std::abs(static_cast<int>(rgb >> shift & 0xFF) - static_cast<int>(want >> shift & 0xFF)) > 2)
            return false;
    return true;
}

TEST_F(SkeletonGraphicTest, DrawsInCanvasOrderTintedAndClippedByItsMask) {
    // A blue masked panel spanning x -150..150; the figure's origin at x 50, so the body rect
    // (skeleton x 0.5..1.5, y -1..1 at 100 units each) covers x 100..200, y -100..100 and
    // crosses the mask's edge. A green image drawn after it covers part of the body.
    RectTransform& panel = Rect("Panel", canvasObject, {0, 0}, {300, 600});
    panel.GetSceneObject()->AddComponent<Image>()->SetColor({0, 0, 1, 1});
    panel.GetSceneObject()->AddComponent<RectMask2D>();
    SkeletonGraphic* figure = Figure(panel.GetSceneObject(), {50, 0}, "", false);
    RectTransform& cover = Rect("Cover", panel.GetSceneObject(), {125, 75}, {20, 20});
    cover.GetSceneObject()->AddComponent<Image>()->SetColor({0, 1, 0, 1});
    // The group sits on the figure alone, so fading it leaves the panel and the cover at full
    // colour.
    auto* group = figure->GetSceneObject()->AddComponent<CanvasGroup>();

    struct Case {
        const char* why;
        Color color;
        float groupAlpha;
        uint32_t body;
    };
    const Case cases[] = {
        {"plain", {1, 1, 1, 1}, 1, 0xFF0000},
        {"graphic colour multiplies", {0.5f, 1, 1, 1}, 1, 0x800000},
        {"canvas group fades it over the panel", {1, 1, 1, 1}, 0.5f, 0x80007F},
    };
    for (const Case& c : cases) {
        figure->SetColor(c.color);
        group->SetAlpha(c.groupAlpha);
        app->Step();
        // x 125 is inside both the body and the mask. 175 is still within the body but past the
        // mask's edge at 150, and 75 is to the left of the body, which starts at 100.
        EXPECT_TRUE(Near(At(125, 0), c.body)) << c.why << ": " << std::hex << At(125, 0);
        EXPECT_EQ(At(175, 0), 0u) << c.why << ": outside the mask";
        EXPECT_EQ(At(75, 0), 0x0000FFu) << c.why << ": the panel beside the body";
        EXPECT_EQ(At(125, 75), 0x00FF00u) << c.why << ": a later sibling covers it";
    }
}

TEST_F(SkeletonGraphicTest, CompletesOnTheFrameItsClockSays) {
    struct Case {
        const char* why;
        bool unscaled;
        float gameTimeScale;
        float graphicTimeScale;
        int frame;
    };
    // The animation takes 30 frames at normal speed. Half the game speed doubles that to 60, and
    // the graphic's own scale of 2 halves it to 15.
    const Case cases[] = {
        {"half a second at 60 fps", false, 1, 1, 30},
        {"slowed game time", false, 0.5f, 1, 60},
        {"unscaled time ignores the game's scale", true, 0.5f, 1, 30},
        {"its own time scale", false, 1, 2, 15},
    };
    for (const Case& c : cases) {
        SkeletonGraphic* figure = Figure(canvasObject, {0, 0}, "half", false);
        figure->UnscaledTime = c.unscaled;
        figure->SetTimeScale(c.graphicTimeScale);
        Time::SetTimeScale(c.gameTimeScale);
        // frame is declared outside the loop and captured by reference, so the callback sees the
        // number of the step during which the animation completes.
        int frame = 0, completedOn = 0, completes = 0;
        figure->AnimationState()->OnComplete = [&](SkeletonTrackEntry&) {
            ++completes;
            completedOn = frame;
        };
        // Ninety steps go well past the latest expected frame, 60, so a repeated completion would
        // be counted.
        for (frame = 1; frame <= 90; ++frame)
            app->Step();
        EXPECT_EQ(completes, 1) << c.why;
        EXPECT_EQ(completedOn, c.frame) << c.why;
        EXPECT_NEAR(figure->GetSkeleton()->FindBone("arm")->X, 3, 1e-4f) << c.why;
        // The callback refers to locals of this pass, so the figure has to be gone before they are
        // and before the next case steps the app.
        SceneObject::DestroyImmediate(figure->GetSceneObject());
    }
}

TEST_F(SkeletonGraphicTest, TemplateLoadsItByAddressAndItSwapsSkeletons) {
    auto tpl = ObjectTemplate::Parse(R"({"name": "Role", "components": [
        {"type": "RectTransform", "sizeDelta": [260, 250]},
        {"type": "SkeletonGraphic", "skeleton": "Skeletons/Fixture", "skin": "Damaged", "animation": "half",
         "loop": true, "timeScale": 2, "referencePixelsPerUnit": 50, "unscaledTime": true,
         "color": "#ffffff80", "raycastTarget": false}]})",
                                     "RoleUI/Role.json");
    ASSERT_TRUE(tpl) << tpl.Error().Text();
    SceneObject* obj = (*tpl)->Instantiate(canvasObject);
    ASSERT_NE(obj, nullptr);
    auto* figure = obj->GetComponent<SkeletonGraphic>();
    ASSERT_NE(figure, nullptr);
    EXPECT_FLOAT_EQ(figure->ReferencePixelsPerUnit, 50);
    EXPECT_TRUE(figure->UnscaledTime);
    EXPECT_FALSE(figure->RaycastTarget());
    // The last two hex digits of the colour are the alpha: 80 is 128 of 255.
    EXPECT_NEAR(figure->Alpha(), 128 / 255.0f, 1e-4f);
    figure->Initialize(false);
    ASSERT_TRUE(figure->Valid());
    EXPECT_EQ(figure->GetSkeleton()->Skin()->Name(), "Damaged");
    EXPECT_FLOAT_EQ(figure->AnimationState()->TimeScale, 2);
    EXPECT_EQ(figure->AnimationState()->GetCurrent(0)->Animation()->Name, "half");

    // Attachments by slot name; unknown names are logged against the skeleton's file.
    ASSERT_NE(figure->FindSlot("eye"), nullptr);
    EXPECT_TRUE(figure->SetAttachment("eye", "closed"));
    EXPECT_EQ(figure->FindSlot("eye")->Attachment->Name, "closed");
    {
        testsupport::ExpectErrors logs({"no attachment \"wink\"", "no skin \"Golden\""});
        EXPECT_FALSE(figure->SetAttachment("eye", "wink"));
        EXPECT_FALSE(figure->SetSkin("Golden"));
        EXPECT_TRUE(logs.Has(LogLevel::Error, {"Skeletons/Fixture.skel.json", "\"wink\"", "\"eye\""}));
        EXPECT_TRUE(logs.Has(LogLevel::Error, {"Skeletons/Fixture.skel.json", "\"Golden\""}));
    }

    figure->LoadAndPlay("Skeletons/Copy", "blink", true);
    // The new data may arrive some frames after the call, so this waits for at most three steps.
    // Both addresses hold the same fixture, so the file name is what tells them apart.
    for (int i = 0; i < 3 && figure->Data()->FileName != "Skeletons/Copy.skel.json"; ++i)
        app->Step();
    EXPECT_EQ(figure->Data()->FileName, "Skeletons/Copy.skel.json");
    SkeletonTrackEntry* entry = figure->AnimationState()->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Animation()->Name, "blink");
    EXPECT_TRUE(entry->Loop);
}

} // namespace
