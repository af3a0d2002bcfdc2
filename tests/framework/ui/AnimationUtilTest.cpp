/*
 * Runs the animation presets on a bare view and samples scale, alpha or text at chosen times. A
 * preset is started by one call and advanced in frames of 1/60 s; a check midway tests the curve,
 * one at the end the final value and the callback. Where completion matters, an extra Frame()
 * follows the nominal duration, so that rounding in the summed frame times does not decide the
 * result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "framework/ui/AnimationUtil.h"
#include "tests/framework/ui/ScreenTestApp.h"

namespace screentest {
namespace {

// For values that should be exact; samples taken in mid-animation use wider margins.
constexpr float EPS = 1e-4f;

// The view starts without a canvas group, because some presets behave differently without one.
// Tests that need fading add it themselves.
class AnimationUtilTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        view = engine::SceneObject::Create("View", Layer("NormalLayer"));
        engine::RectTransform::Ensure(*view);
    }
    // Frames of 1/60 s for a span of seconds.
    void Seconds(float seconds) { Frame(static_cast<int>(std::lround(seconds * 60))); }
    // Reads x alone, taking the scale to be uniform.
    float Scale() const { return view->GetTransform().LocalScale().x; }

    engine::SceneObject* view = nullptr;
    int called = 0;
};

TEST_F(AnimationUtilTest, PopWithFadeScalesAndFadesInStepAndThenCallsBack) {
    AnimationUtil::UIViewPopWithFade(&view->GetTransform(), [this] { ++called; });
    EXPECT_NEAR(Scale(), 0.8f, EPS);
    Seconds(0.2f);
    // Halfway through the 0.4 s a linear run from 0.8 to 1.0 would stand at 0.9. Circular ease-out
    // is at about 0.8 + 0.2 * 0.866 = 0.973.
    EXPECT_GT(Scale(), 0.9f) << "circular ease-out runs ahead";
    EXPECT_EQ(called, 0);
    Seconds(0.2f);
    EXPECT_NEAR(Scale(), 1.0f, EPS);
    Frame();
    EXPECT_EQ(called, 1);

    // With a canvas group the alpha follows the elapsed time of the scale.
    auto* group = view->AddComponent<engine::CanvasGroup>();
    AnimationUtil::UIViewPopWithFade(&view->GetTransform());
    Seconds(0.1f);
    // 0.1 s of 0.4 s is a quarter, so the alpha runs linearly while the scale is eased.
    EXPECT_NEAR(group->Alpha(), 0.25f, 0.02f);
    Seconds(0.3f);
    Frame();
    EXPECT_NEAR(group->Alpha(), 1.0f, EPS);
}

TEST_F(AnimationUtilTest, OnlyFadeNeedsAGroupAndHidesFromTheCurrentAlpha) {
    engine::Sequence none = AnimationUtil::UIViewHideOnlyFade(&view->GetTransform(), [this] { ++called; });
    EXPECT_EQ(called, 1) << "without a group the callback runs at once";
    EXPECT_FALSE(none.IsActive());

    auto* group = view->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.5f);
    AnimationUtil::UIViewHideOnlyFade(&view->GetTransform(), [this] { ++called; });
    Seconds(0.1f);
    // Half of the 0.2 s takes the starting 0.5 down to 0.25. A fade that began at 1 would stand at
    // 0.5 here.
    EXPECT_NEAR(group->Alpha(), 0.25f, 0.01f);
    Seconds(0.1f);
    Frame();
    EXPECT_NEAR(group->Alpha(), 0.0f, EPS);
    EXPECT_EQ(called, 2);
}

TEST_F(AnimationUtilTest, ButtonOnClickPressesAndReturnsBeforeTheCallback) {
    AnimationUtil::UIButtonOnClick(&view->GetTransform(), [this] {
        ++called;
        // Checked inside the callback, so the scale has to be back at 1 by the time it fires and
        // not just by the end of the test.
        EXPECT_NEAR(Scale(), 1.0f, EPS);
    });
    Seconds(0.1f);
    EXPECT_NEAR(Scale(), 0.85f, 0.01f);
    Seconds(0.1f);
    Frame();
    EXPECT_NEAR(Scale(), 1.0f, EPS);
    EXPECT_EQ(called, 1);
}

TEST_F(AnimationUtilTest, APresetKillsTheEarlierPresetOnTheSameView) {
    auto* group = view->AddComponent<engine::CanvasGroup>();
    int hidden = 0;
    AnimationUtil::UIViewHideWithFade(&view->GetTransform(), [&hidden] { ++hidden; });
    Seconds(0.1f);
    // Starts while the hide is under way, and still has to bring both scale and alpha to 1.
    AnimationUtil::UIViewPopWithFade(&view->GetTransform(), [this] { ++called; });
    Seconds(0.5f);
    EXPECT_EQ(hidden, 0) << "the hide was stopped, its callback never runs";
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(Scale(), 1.0f, EPS);
    EXPECT_NEAR(group->Alpha(), 1.0f, EPS);

    // Another view's preset is left alone.
    engine::SceneObject* other = engine::SceneObject::Create("Other", Layer("NormalLayer"));
    int otherDone = 0;
    AnimationUtil::UIViewPopWithFade(&other->GetTransform(), [&otherDone] { ++otherDone; });
    // Starts a preset on the first view while the other view's pop is running, to show that the
    // kill goes by view.
    AnimationUtil::UIButtonJump(&view->GetTransform());
    Seconds(0.5f);
    EXPECT_EQ(otherDone, 1);
}

TEST_F(AnimationUtilTest, TextValueCountsWholeNumbersOnly) {
    auto* text = view->AddComponent<engine::UIText>();
    // Counts from 100 to 250 in 1 s, after a delay of 1 s.
    AnimationUtil::UIViewTextValue(text, 100, 250, 1, 1);
    EXPECT_EQ(text->GetText(), "100");
    Seconds(1.0f);
    EXPECT_EQ(text->GetText(), "100") << "nothing moves during the delay";
    Seconds(0.5f);
    // An even count would show about 175 here.
    const int halfway = std::stoi(text->GetText());
    EXPECT_GT(halfway, 150);
    EXPECT_LT(halfway, 200);
    Seconds(0.5f);
    Frame();
    EXPECT_EQ(text->GetText(), "250");

    text->SetText("keep");
    // One fractional end, 0.5, is enough for the text to be left alone. The 1.1 s outlast the
    // whole count.
    AnimationUtil::UIViewTextValue(text, 0.5f, 10, 1, 0);
    Seconds(1.1f);
    EXPECT_EQ(text->GetText(), "keep");
}

TEST(AnimationUtilFloorTest, FloorsToThirtyTwoBits) {
    // -2.5 goes down to -3, where a cast would give -2. Values beyond 32 bits give the smallest
    // int32_t whatever their sign, so 4e9 and positive infinity end there too and are not clamped
    // to the largest.
    struct Case {
        double value;
        int32_t expected;
    } cases[] = {{2.7, 2},
                 {-2.5, -3},
                 {250.0, 250},
                 {std::numeric_limits<double>::infinity(), std::numeric_limits<int32_t>::min()},
                 {-std::numeric_limits<double>::infinity(), std::numeric_limits<int32_t>::min()},
                 {4e9, std::numeric_limits<int32_t>::min()}};
    for (const Case& c : cases)
        EXPECT_EQ(AnimationUtil::Floor(c.value), c.expected) << c.value;
}

} // namespace
} // namespace screentest
