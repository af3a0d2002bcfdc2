/*
 * Checks keyframe curves in two ways: built directly from keys, and parsed from JSON text. The
 * direct tests compare sampled values with ones worked out by hand, inside the key range, at the
 * keys and beyond both ends. The parsing tests confirm that JSON leads to the same sampling
 * behaviour and that a rejected text yields an error that helps to locate the mistake.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationCurve.h"

using engine::AnimationCurve;
using engine::EnumWrapMode;
using engine::Keyframe;

namespace {

TEST(AnimationCurve, HermiteSegmentsPassThroughKeysAndFollowTangents) {
    // Flat tangents give the smoothstep shape between the keys.
    AnimationCurve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(flat.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(flat.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    // Smoothstep is 3t² - 2t³, so at 0.25 it gives 0.1875 - 0.03125 = 0.15625, clearly below the
    // 0.25 of a straight line.
    EXPECT_NEAR(flat.Evaluate(0.25f), 3 * 0.0625f - 2 * 0.015625f, 1e-6f);
    // Tangents equal to the chord slope give a straight line.
    AnimationCurve line = AnimationCurve::Linear(0, 2, 2, 6);
    for (float t : {0.0f, 0.3f, 1.0f, 1.7f, 2.0f})
        EXPECT_NEAR(line.Evaluate(t), 2 + 2 * t, 1e-5f) << t;
    // A key in the middle is hit exactly, from both sides.
    AnimationCurve three({{0, 0, 0, 0}, {1, 5, 3, -3}, {2, 0, 0, 0}});
    EXPECT_FLOAT_EQ(three.Evaluate(1), 5);
    // The slopes beside the middle key are 3 and -3, so 0.001 away the value falls by about 0.003,
    // well inside the tolerance.
    EXPECT_NEAR(three.Evaluate(0.999f), 5, 0.01f);
    EXPECT_NEAR(three.Evaluate(1.001f), 5, 0.01f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValueUntilTheNextKey) {
    // The fourth number of a key is the tangent leaving it. Exact comparison works because a held
    // segment does no blending.
    AnimationCurve step({{0, 0, 0, INFINITY}, {1, 1, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 0);
    EXPECT_EQ(step.Evaluate(1), 1);
}

struct WrapCase {
    EnumWrapMode mode;
    float time;
    float expected;
};

TEST(AnimationCurve, WrapModesBeforeAndAfterTheKeys) {
    // A line from (1, 0) to (3, 2): value = time - 1 inside.
    const WrapCase after[] = {
        {EnumWrapMode::Clamp, 5, 2},          {EnumWrapMode::Loop, 3.5f, 0.5f},
        {EnumWrapMode::Loop, 6, 1},           {EnumWrapMode::PingPong, 3.5f, 1.5f},
        {EnumWrapMode::PingPong, 5.5f, 0.5f},
    };
    // The span is 2 long. Loop at 6 goes back two spans to time 2, value 1; PingPong at 5.5 is 4.5
    // past the start, one full round trip of 4 plus 0.5, so it reads time 1.5, value 0.5.
    for (const WrapCase& c : after) {
        AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 2);
        curve.SetPostWrap(c.mode);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f)
            << static_cast<int>(c.mode) << " at " << c.time;
    }
    const WrapCase before[] = {
        {EnumWrapMode::Clamp, -4, 0}, {EnumWrapMode::Loop, 0.5f, 1.5f}, {EnumWrapMode::PingPong, 0.5f, 0.5f}};
    // Before the start, Loop moves 0.5 forward one span to 2.5, value 1.5, while PingPong reflects
    // it about time 1 to 1.5, value 0.5.
    for (const WrapCase& c : before) {
        AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 2);
        curve.SetPreWrap(c.mode);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f)
            << static_cast<int>(c.mode) << " at " << c.time;
    }
}

TEST(AnimationCurve, ReadsJsonWithShortKeysAndWrapModes) {
    auto read = AnimationCurve::Parse(
        R"({"keys": [[0, 0], [1, 2, 2, "inf"], [2, 4]], "preWrap": "clamp", "postWrap": "loop"})",
        "Fold.json");
    ASSERT_TRUE(read) << read.Error().Text();
    const auto& curve = *read;
    ASSERT_EQ(curve->Keys().size(), 3u);
    EXPECT_NEAR(curve->Evaluate(0.5f), 1, 1e-5f); // short keys get straight-line tangents
    EXPECT_EQ(curve->Evaluate(1.5f), 2);          // step out of the middle key
    EXPECT_EQ(curve->PostWrap(), EnumWrapMode::Loop);
    // Looping over the span of 2 brings 2.5 back to 0.5, which gives the same value as above.
    EXPECT_NEAR(curve->Evaluate(2.5f), 1, 1e-5f);
}

TEST(AnimationCurve, BrokenJsonNamesFileAndField) {
    struct Bad {
        const char* text;
        const char* field;
    };
    // Keys out of time order are blamed on the later one, here keys[1]. The last text is cut off,
    // so there is no field to name and the general message is looked for instead.
    const Bad cases[] = {
        {R"({"keys": 3})", "keys"},
        {R"({"keys": [[0, 1], [1]]})", "keys[1]"},
        {R"({"keys": [[0, "x"]]})", "keys[0]"},
        {R"({"keys": [[1, 0], [0, 1]]})", "keys[1]"},
        {R"({"keys": [[0, 0]], "postWrap": "bounce"})", "postWrap"},
        {R"({"keys": [)", "not valid JSON"},
    };
    for (const Bad& c : cases) {
        auto curve = AnimationCurve::Parse(c.text, "Curves/Fold.json");
        ASSERT_FALSE(curve) << c.text;
        std::string error = curve.Error().Text();
        EXPECT_NE(error.find("Curves/Fold.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

} // namespace
