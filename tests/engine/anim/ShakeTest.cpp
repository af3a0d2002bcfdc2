/*
 * Runs position, rotation and scale shakes on fresh objects and compares the poses they pass
 * through, frame by frame. Record steps the application and collects local positions, so a whole
 * path can be checked for bounds, fading and repeatability. Durations convert at 60 frames per
 * second: a 0.5 s shake is over after 30 steps. The comparisons with the start pose and between
 * paths are exact, while the strength limit has a small tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "AnimTestApp.h"
#include "engine/anim/Tweens.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

class ShakeTest : public AnimTestApp {
protected:
    // Local positions, frame by frame, of a shake run to its end.
    std::vector<Vector3> Record(SceneObject* o, int frames) {
        std::vector<Vector3> path;
        for (int i = 0; i < frames; ++i) {
            app->Step();
            path.push_back(o->GetTransform().LocalPosition());
        }
        return path;
    }
};

TEST_F(ShakeTest, PositionShakeStaysWithinStrengthFadesAndEndsAtTheStart) {
    SceneObject* o = SceneObject::Create("Shaken");
    const Vector3 start{2, 3, 0};
    o->GetTransform().SetLocalPosition(start);
    int completed = 0;
    Tweens::ShakePosition(o->GetTransform(), 0.5f, {.strength = Vector3{1, 1, 0}, .vibrato = 20})
        .OnComplete([&] { ++completed; });
    std::vector<Vector3> path = Record(o, 30);
    float early = 0, late = 0;
    bool moved = false;
    for (size_t i = 0; i < path.size(); ++i) {
        Vector3 d = path[i] - start;
        // The limit holds for the length of the offset, not for x and y separately: (1, 1) would
        // be about 1.41 long and fail. A strength of 0 on z keeps that axis still.
        EXPECT_LE(d.Length(), 1.0f + 1e-4f) << i;
        EXPECT_EQ(d.z, 0) << i;
        moved = moved || d.Length() > 0.2f;
        if (i < 10)
            early = std::max(early, d.Length());
        if (i >= 20)
            late = std::max(late, d.Length());
    }
    EXPECT_TRUE(moved);
    EXPECT_GT(early, late); // fading out: the last third swings less than the first
    EXPECT_EQ(path.back(), start);
    EXPECT_EQ(completed, 1);
}

TEST_F(ShakeTest, SameSeedSamePathOtherSeedOtherPath) {
    auto run = [&](uint32_t seed) {
        SceneObject* o = SceneObject::Create("Shaken");
        Tweens::ShakePosition(o->GetTransform(), 0.3f,
                              {.strength = Vector3{1, 1, 1}, .vibrato = 25, .seed = seed});
        return Record(o, 18);
    };
    // The runs follow one another in the same application, so equal paths for seed 11 show that
    // neither elapsed time nor earlier shakes influence the result.
    std::vector<Vector3> a = run(11), b = run(11), c = run(12);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ShakeTest, RotationShakeReturnsToTheStartRotation) {
    SceneObject* rig = SceneObject::Create("Rig");
    rig->GetTransform().SetLocalEulerAngles({0, 180, 0});
    Quaternion start = rig->GetTransform().LocalRotation();
    bool turned = false;
    Tween t =
        Tweens::ShakeRotation(rig->GetTransform(), 0.35f, {.strength = Vector3{15, 15, 15}, .vibrato = 25})
            .OnUpdate([&] { turned = turned || !(rig->GetTransform().LocalRotation() == start); });
    // 0.35 s is 21 frames, so the last step is the one that has to restore the start rotation
    // exactly and end the tween.
    for (int i = 0; i < 21; ++i)
        app->Step();
    EXPECT_TRUE(turned);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(rig->GetTransform().LocalRotation(), start);
}

TEST_F(ShakeTest, ScaleShakeKilledMidwayStaysWhereItIs) {
    SceneObject* o = SceneObject::Create("Shaken");
    Tween t = Tweens::ShakeScale(o->GetTransform(), 1,
                                 {.strength = Vector3{0.5f, 0.5f, 0.5f},
                                  .fadeOut = false,
                                  .mode = EnumShakeRandomness::Harmonic,
                                  .seed = 3});
    // Stops at frame 17 of 60. With fadeOut off the swing does not shrink by then, and Kill
    // without completing must leave the scale as it is; the 60 further frames outlast what
    // remained of the shake.
    for (int i = 0; i < 17; ++i)
        app->Step();
    Vector3 held = o->GetTransform().LocalScale();
    EXPECT_NE(held, Vector3::One());
    t.Kill();
    for (int i = 0; i < 60; ++i)
        app->Step();
    EXPECT_EQ(o->GetTransform().LocalScale(), held);
}

TEST_F(ShakeTest, WithoutAStrengthPositionAndScaleSwingOneAndRotationNinetyDegrees) {
    using ShakeCall = Tween (*)(Transform&, float, const ShakeOptions&);
    struct Case {
        const char* property;
        ShakeCall shake;
        float strength;
    };
    const Case cases[] = {{"position", &Tweens::ShakePosition, 1},
                          {"rotation", &Tweens::ShakeRotation, 90},
                          {"scale", &Tweens::ShakeScale, 1}};
    for (const Case& c : cases) {
        auto run = [&](const ShakeOptions& options) {
            SceneObject* o = SceneObject::Create("Shaken");
            c.shake(o->GetTransform(), 0.3f, options);
            std::vector<std::tuple<Vector3, Quaternion, Vector3>> path;
            // The shake takes 18 frames, so 20 cover it to its end and a little beyond. Recording
            // position, rotation and scale together also shows a shake that touches the wrong
            // property.
            for (int i = 0; i < 20; ++i) {
                app->Step();
                const Transform& t = o->GetTransform();
                path.emplace_back(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
            }
            return path;
        };
        const float s = c.strength;
        EXPECT_EQ(run({.seed = 5}), run({.strength = Vector3{s, s, s}, .seed = 5})) << c.property;
        // The counterpart to the line above: half the strength has to give another path, otherwise
        // the equality would also hold for a shake that ignored its strength.
        EXPECT_NE(run({.seed = 5}), run({.strength = Vector3{s, s, s} * 0.5f, .seed = 5})) << c.property;
    }
}

} // namespace
