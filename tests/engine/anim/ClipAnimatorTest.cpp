/*
 * Drives a clip animator through real application frames on a small object tree, and checks both
 * what the clips write and which state is current. The controller comes from JSON: states refer to
 * clips, and clips hold curves addressed by object path and property name. The numbers rest on a
 * frame of 1/60 s, so 30 frames are half a second. A last test feeds broken controller texts to
 * the parser alone, without an application.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimTestApp.h"
#include "engine/anim/ClipAnimator.h"
#include "engine/anim/ClipController.h"
#include "engine/anim/ClipPropertyRegistry.h"
#include "engine/core/SceneObject.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Paths are relative to the object holding the animator: an empty path is that object itself, and
// "Icon/Glow" is a grandchild. Pop hands over to Idle at its end, while FastPop uses the same clip
// with no next state, so it stays where it ends.
const char* CONTROLLER = R"({
  "defaultState": "Idle",
  "clips": [
    { "name": "IdleClip", "length": 1, "loop": true,
      "curves": [ { "path": "Icon", "property": "rotation.z", "keys": [[0, 0], [1, 90]] } ] },
    { "name": "PopClip", "length": 0.5,
      "curves": [
        { "path": "Icon", "property": "localScale.x", "keys": [[0, 0.5], [0.5, 1.5]] },
        { "path": "Icon/Glow", "property": "active", "keys": [[0, 0, 0, "inf"], [0.25, 1, 0, 0]] },
        { "path": "", "property": "position.y", "keys": [[0, 0], [0.5, 10]] },
        { "path": "Icon", "property": "test.alpha", "keys": [[0, 0], [0.5, 1]] } ] }
  ],
  "states": [
    { "name": "Idle", "clip": "IdleClip" },
    { "name": "Pop", "clip": "PopClip", "next": "Idle" },
    { "name": "FastPop", "clip": "PopClip", "speed": 2 }
  ]
})";

float g_alpha = -1;

class ClipAnimatorTest : public AnimTestApp {
protected:
    void SetUp() override {
        AnimTestApp::SetUp();
        // A custom property needs a setter under the name used in the JSON. This one ignores the
        // object and stores the value in a global, where the tests can read it.
        ClipPropertyRegistry::Register("test.alpha", [](SceneObject&, float v) { g_alpha = v; });
        auto parsed = ClipController::Parse(CONTROLLER, "Anim/Card.clips.json");
        ASSERT_TRUE(parsed) << parsed.Error().Text();
        controller = *parsed;
        root = SceneObject::Create("Card");
        icon = SceneObject::Create("Icon", root);
        glow = SceneObject::Create("Glow", icon);
        // Glow starts switched off so that the clip turning it on at 0.25 s is visible to the
        // test.
        glow->SetActive(false);
        animator = root->AddComponent<ClipAnimator>();
        animator->SetController(controller);
        animator->SetOnFinished([this](const std::string& state) { finished.push_back(state); });
    }
    std::shared_ptr<ClipController> controller;
    SceneObject* root = nullptr;
    SceneObject* icon = nullptr;
    SceneObject* glow = nullptr;
    ClipAnimator* animator = nullptr;
    // Names of finished states in the order reported, filled by the callback set above.
    std::vector<std::string> finished;
};

TEST_F(ClipAnimatorTest, PlaysTheDefaultStateAndLoopsIt) {
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "Idle"); // started, and advanced by that first frame
    Frames(29);
    // Thirty frames in all are 0.5 s of a 1 s turn to 90 degrees, hence 45.
    EXPECT_NEAR(icon->GetTransform().LocalEulerAngles().z, 45, 0.01f);
    Frames(60);
    // After 90 frames, 1.5 s have passed; the loop leaves 0.5, and wrapping round does not count
    // as finishing.
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 0.02f);
    EXPECT_TRUE(finished.empty());
}

TEST_F(ClipAnimatorTest, SetsChildPropertiesFiresFinishedAndPassesToTheNextState) {
    Frames(1);
    ASSERT_TRUE(animator->Play("Pop"));
    EXPECT_EQ(icon->GetTransform().LocalScale().x, 0.5f); // written at once
    // Fifteen frames are 0.25 s, halfway through the clip: scale 0.5 to 1.5 gives 1, height 0 to
    // 10 gives 5.
    Frames(15);
    EXPECT_NEAR(icon->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(glow->ActiveSelf()); // stepped on at 0.25 s
    EXPECT_NEAR(root->GetTransform().LocalPosition().y, 5, 1e-3f);
    EXPECT_NEAR(g_alpha, 0.5f, 1e-4f);
    EXPECT_TRUE(finished.empty());
    Frames(15);
    // The end values are written exactly before Idle takes over. Idle only turns the icon, so the
    // scale stays at 1.5.
    EXPECT_EQ(icon->GetTransform().LocalScale().x, 1.5f);
    EXPECT_EQ(g_alpha, 1);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], "Pop");
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(ClipAnimatorTest, SpeedZeroSamplesAtTheGivenNormalisedTime) {
    // No frame has run yet, so this also shows that the first frame does not replace a state
    // already played with the default one. Half of the 0.5 s clip is 0.25 s, where the scale is 1.
    animator->SetSpeed(0);
    ASSERT_TRUE(animator->Play("FastPop", 0.5f));
    Frames(60);
    EXPECT_NEAR(icon->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(animator->CurrentState(), "FastPop");
    EXPECT_TRUE(finished.empty());
    animator->SetSpeed(1);
    Frames(8); // state speed 2: the remaining 0.25 s take 7.5 frames
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_TRUE(animator->IsFinished());
    EXPECT_EQ(animator->CurrentState(), "FastPop");
}

TEST_F(ClipAnimatorTest, UnknownStateIsRefusedAndChangesNothing) {
    // One frame makes Idle current first, so the refused call has a state to leave untouched.
    Frames(1);
    testsupport::ExpectErrors expect({"no state \"Missing\""});
    EXPECT_FALSE(animator->Play("Missing"));
    EXPECT_TRUE(expect.Has(engine::LogLevel::Warning, {"ClipAnimator", "no state \"Missing\""}));
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST(ClipController, BrokenJsonNamesFileAndField) {
    struct Bad {
        const char* text;
        const char* field;
    };
    // Indices in the error path count from 0. A repeated clip name is blamed on the second clip,
    // and a state that points to an unknown clip or next state is blamed on the referring field.
    const Bad cases[] = {
        {R"({"clips": [{"name": "A", "curves": [{"property": 3, "keys": []}]}]})",
         "clips[0].curves[0].property"},
        {R"({"clips": [{"name": "A", "curves": [{"property": "active", "keys": [[0]]}]}]})",
         "clips[0].curves[0].keys[0]"},
        {R"({"clips": [{"name": "A"}], "states": [{"name": "S", "clip": "B"}]})", "states[0].clip"},
        {R"({"clips": [{"name": "A"}], "states": [{"name": "S", "next": "T"}]})", "states[0].next"},
        {R"({"clips": [{"name": "A"}, {"name": "A"}]})", "clips[1].name"},
        {R"({"clips": [{"name": "A", "length": -1}]})", "clips[0].length"},
        {R"({"clips": [], "defaultState": "Nope"})", "defaultState"},
    };
    for (const Bad& c : cases) {
        auto parsed = ClipController::Parse(c.text, "Anim/Card.clips.json");
        ASSERT_FALSE(parsed) << c.text;
        std::string error = parsed.Error().Text();
        EXPECT_NE(error.find("Anim/Card.clips.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

} // namespace
