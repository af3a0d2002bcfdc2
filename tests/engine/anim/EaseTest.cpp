/*
 * Checks the easing functions against one shared table of reference points, then by their symmetry
 * and their optional shape parameters. The table serves two tests: one reads only its curve types
 * to check the ends, the other also uses its times and values. A curve type missing from the table
 * is therefore not covered by either.
 */
#include <gtest/gtest.h>

#include "engine/anim/Ease.h"

using engine::Ease;
using engine::EnumEase;

namespace {

// One sample of a curve; the name is there only to make a failure readable.
struct EasePoint {
    EnumEase ease;
    const char* name;
    float t;
    float expected;
};

// Reference values of the standard curves.
const EasePoint POINTS[] = {
    {EnumEase::Linear, "Linear", 0.5f, 0.5f},
    {EnumEase::InSine, "InSine", 0.5f, 0.29289322f},
    {EnumEase::OutSine, "OutSine", 0.5f, 0.70710678f},
    {EnumEase::InOutSine, "InOutSine", 0.25f, 0.14644661f},
    {EnumEase::InQuad, "InQuad", 0.5f, 0.25f},
    {EnumEase::OutQuad, "OutQuad", 0.25f, 0.4375f},
    {EnumEase::InOutQuad, "InOutQuad", 0.75f, 0.875f},
    {EnumEase::InCubic, "InCubic", 0.5f, 0.125f},
    {EnumEase::OutCubic, "OutCubic", 0.5f, 0.875f},
    {EnumEase::InOutCubic, "InOutCubic", 0.25f, 0.0625f},
    {EnumEase::InQuart, "InQuart", 0.5f, 0.0625f},
    {EnumEase::OutQuart, "OutQuart", 0.5f, 0.9375f},
    {EnumEase::InOutQuart, "InOutQuart", 0.75f, 0.96875f},
    {EnumEase::InQuint, "InQuint", 0.5f, 0.03125f},
    {EnumEase::OutQuint, "OutQuint", 0.5f, 0.96875f},
    {EnumEase::InOutQuint, "InOutQuint", 0.25f, 0.015625f},
    {EnumEase::InExpo, "InExpo", 0.5f, 0.03125f},
    {EnumEase::OutExpo, "OutExpo", 0.5f, 0.96875f},
    {EnumEase::InOutExpo, "InOutExpo", 0.25f, 0.015625f},
    {EnumEase::InCirc, "InCirc", 0.5f, 0.13397460f},
    {EnumEase::OutCirc, "OutCirc", 0.25f, 0.66143783f},
    {EnumEase::InOutCirc, "InOutCirc", 0.25f, 0.0669873f},
    {EnumEase::InBack, "InBack", 0.5f, -0.0876975f},
    {EnumEase::OutBack, "OutBack", 0.5f, 1.0876975f},
    {EnumEase::InOutBack, "InOutBack", 0.25f, -0.0996818f},
    {EnumEase::InElastic, "InElastic", 0.5f, -0.015625f},
    {EnumEase::OutElastic, "OutElastic", 0.5f, 1.015625f},
    {EnumEase::InOutElastic, "InOutElastic", 0.5f, 0.5f},
    {EnumEase::InBounce, "InBounce", 0.5f, 0.234375f},
    {EnumEase::OutBounce, "OutBounce", 0.25f, 0.47265625f},
    {EnumEase::OutBounce, "OutBounce", 0.5f, 0.765625f},
    {EnumEase::InOutBounce, "InOutBounce", 0.25f, 0.1171875f},
};

TEST(Ease, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    // The ends are compared exactly, with no tolerance, so a finished ease lands on its target.
    // Times outside 0 to 1 are held at the nearer end, even for curves that overshoot in between.
    for (const EasePoint& p : POINTS) {
        EXPECT_EQ(Ease::Evaluate(p.ease, 0), 0) << p.name;
        EXPECT_EQ(Ease::Evaluate(p.ease, 1), 1) << p.name;
        EXPECT_EQ(Ease::Evaluate(p.ease, -0.5f), 0) << p.name;
        EXPECT_EQ(Ease::Evaluate(p.ease, 1.5f), 1) << p.name;
    }
}

TEST(Ease, MatchesReferenceValuesInside) {
    // For example, OutQuad at 0.25 is 1 - 0.75² = 0.4375. Most in-out curves are sampled at a
    // quarter or three quarters, because at 0.5 their symmetry gives 0.5 whatever the shape.
    for (const EasePoint& p : POINTS)
        EXPECT_NEAR(Ease::Evaluate(p.ease, p.t), p.expected, 2e-6f) << p.name << " at " << p.t;
}

TEST(Ease, InAndOutMirrorEachOther) {
    const EnumEase pairs[][2] = {
        {EnumEase::InQuad, EnumEase::OutQuad}, {EnumEase::InCubic, EnumEase::OutCubic},
        {EnumEase::InCirc, EnumEase::OutCirc}, {EnumEase::InExpo, EnumEase::OutExpo},
        {EnumEase::InBack, EnumEase::OutBack}, {EnumEase::InBounce, EnumEase::OutBounce},
        {EnumEase::InSine, EnumEase::OutSine}, {EnumEase::InElastic, EnumEase::OutElastic}};
    // Each out curve is its in curve turned by half a circle: in(t) = 1 - out(1 - t). For the
    // quadratic pair at 0.25 that is 0.0625 = 1 - 0.9375.
    for (auto& pair : pairs)
        for (float t = 0.05f; t < 1; t += 0.1f)
            EXPECT_NEAR(Ease::Evaluate(pair[0], t), 1 - Ease::Evaluate(pair[1], 1 - t), 1e-5f) << t;
}

TEST(Ease, BackOvershootAndElasticPeriodAreAdjustable) {
    // The third argument is the overshoot; at 0 the curve is plain t³, so 0.5 gives 0.125 instead
    // of the table's negative value.
    EXPECT_NEAR(Ease::Evaluate(EnumEase::InBack, 0.5f, 0), 0.125f, 1e-6f); // no overshoot: a cubic
    // The fourth argument is the period. The sample is taken early, at 0.1, where the swing is
    // still large; the usual formula gives about 0.75 for the wide period and 1.25 for the narrow
    // one, so the difference is no rounding effect.
    float wide = Ease::Evaluate(EnumEase::OutElastic, 0.1f, 1, 0.6f);
    float narrow = Ease::Evaluate(EnumEase::OutElastic, 0.1f, 1, 0.3f);
    EXPECT_NE(wide, narrow);
}

} // namespace
