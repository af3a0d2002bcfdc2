/*
 * Drives tweens by whole frames and checks values and callbacks at counted points in time. A test
 * creates tweens through Tweens, whose setters are chained and yield a Tween handle, and then lets
 * Frames(n) advance them; manual stepping, Goto and Complete move a tween without a frame.
 * Durations are chosen to be whole numbers of 1/60 s frames, so the frame on which something must
 * happen is known. Most callbacks write to local variables of the test, which is how the results
 * are observed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimTestApp.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Tweens.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

class TweenTest : public AnimTestApp {};

TEST_F(TweenTest, LandsExactlyOnTheEndValueOnTheFrameThatReachesTheDuration) {
    SceneObject* view = SceneObject::Create("View");
    view->GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
    int completed = 0;
    Tween t = Tweens::Scale(view->GetTransform(), 1.0f, 0.4f).SetEase(EnumEase::OutCirc).OnComplete([&] {
        ++completed;
    });
    // 23 frames are 0.383 s, still short of the 0.4 s duration.
    Frames(23);
    EXPECT_LT(view->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(t.IsPlaying());
    Frames(1); // frame 24 = 0.4 s
    // Compared exactly, not within a tolerance: the last step has to write the end value itself
    // and not an eased result close to it.
    EXPECT_EQ(view->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    // More frames after the end must not call OnComplete a second time.
    Frames(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ValueFollowsTheEaseAndDelayHoldsTheStart) {
    float value = 10;
    std::vector<float> seen;
    int started = 0;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 20.0f, 1.0f)
        .SetEase(EnumEase::InQuad)
        .SetDelay(0.5f)
        .OnStart([&] { ++started; })
        .OnUpdate([&] { seen.push_back(value); });
    // 29 frames are 0.483 s, inside the 0.5 s delay, so neither the value nor OnStart may have
    // moved.
    Frames(29);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(started, 0);
    Frames(1); // the delay has passed: starts at the start value
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(value, 10, 1e-3f);
    // Overwritten by the next update, because the tween goes on from the 10 it read at the start.
    value = 12; // a start value is read once, when the tween starts
    Frames(30);
    // Half of the duration has passed, and InQuad gives 0.5 * 0.5 = 0.25 of the way from 10 to 20,
    // so 12.5.
    EXPECT_NEAR(value, 10 + 10 * 0.25f, 1e-3f);
    Frames(30);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(started, 1);
    // OnUpdate ran on the starting frame and on the 60 that followed, but not during the delay.
    EXPECT_EQ(seen.size(), 61u);
}

// The yoyo rows have an even number of loops and so end at the start value, 0. Incremental builds
// each loop on the one before: halfway through the second is 1.5, and three loops end at 3.
struct LoopCase {
    const char* name;
    int loops;
    EnumLoopType type;
    float atHalfOfSecondLoop;
    float atEnd;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    const LoopCase cases[] = {
        {"restart", 2, EnumLoopType::Restart, 0.5f, 1},
        {"yoyo", 2, EnumLoopType::Yoyo, 0.5f, 0},
        {"yoyo six", 6, EnumLoopType::Yoyo, 0.5f, 0},
        {"incremental", 3, EnumLoopType::Incremental, 1.5f, 3},
    };
    for (const LoopCase& c : cases) {
        float value = -1;
        int steps = 0;
        Tween t = Tweens::Float(0, 1, 0.25f, [&](float v) { value = v; })
                      .SetEase(EnumEase::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&] { ++steps; });
        // A loop of 0.25 s takes 15 frames. On the frame that finishes it the value is still the
        // end value, not the start of the next loop.
        Frames(15); // first loop done
        EXPECT_EQ(value, 1) << c.name;
        EXPECT_EQ(steps, 1) << c.name;
        Frames(8); // 23 frames: half way through loop two (at 22.5 frames), within a frame
        // 8 of 15 frames are 0.533 of the loop, or 0.467 on the way back, so the tolerance of 0.04
        // covers the half frame.
        EXPECT_NEAR(value, c.atHalfOfSecondLoop, 0.04f) << c.name;
        // Brings the total to 15 frames per loop. With 2 loops that is 15 + 8 + 7 = 30.
        Frames(15 * (c.loops - 1) - 8);
        EXPECT_EQ(value, c.atEnd) << c.name;
        // The last loop counts as a step as well as ending the tween.
        EXPECT_EQ(steps, c.loops) << c.name;
        EXPECT_FALSE(t.IsActive()) << c.name;
    }
}

TEST_F(TweenTest, EndlessLoopsKeepGoingUntilKilled) {
    SceneObject* button = SceneObject::Create("Button");
    Tween t = Tweens::Scale(button->GetTransform(), 1.1f, 0.5f)
                  .SetEase(EnumEase::Linear)
                  .SetLoops(-1, EnumLoopType::Yoyo);
    // Each leg of the yoyo takes 30 frames: up to 1.1, back to 1.0, and after 15 more halfway up
    // again at 1.05.
    Frames(30);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1.1f);
    Frames(30);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1.0f);
    Frames(15);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 1.05f, 1e-4f);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(t.CompletedLoops(), 2);
    t.Kill();
    Frames(5);
    // A plain Kill leaves the value where it was instead of going to either end.
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 1.05f, 1e-4f);
}

TEST_F(TweenTest, KillFromInsideItsOwnCallbacks) {
    struct Case {
        const char* name;
        bool complete;
        float expected;
        int completions;
    };
    const Case cases[] = {{"where it stands", false, 2.5f, 0}, {"completing", true, 10, 1}};
    for (const Case& c : cases) {
        float value = 0;
        int completions = 0, kills = 0;
        // Declared before it is assigned, because the OnUpdate lambda refers to it; by the time a
        // frame runs that callback the handle is filled in.
        Tween t;
        t = Tweens::Float(0, 10, 1, [&](float v) { value = v; })
                .SetEase(EnumEase::Linear)
                .OnUpdate([&] {
                    // At 10 units per second the value reaches 2.5 after 15 frames. The plain kill
                    // stays there, while the completing one jumps to 10 and calls OnComplete.
                    if (value >= 2.5f)
                        t.Kill(c.complete);
                })
                .OnComplete([&] { ++completions; })
                .OnKill([&] { ++kills; });
        Frames(60);
        EXPECT_NEAR(value, c.expected, 1e-4f) << c.name;
        EXPECT_EQ(completions, c.completions) << c.name;
        // OnKill runs once either way, although frames go on well after the kill.
        EXPECT_EQ(kills, 1) << c.name;
        EXPECT_FALSE(t.IsActive()) << c.name;
    }
}

TEST_F(TweenTest, ACallbackMayKillOthersAndStartNewTweens) {
    float a = 0, b = 0, c = 0;
    Tween second = Tweens::Float(0, 1, 1, [&](float v) { b = v; });
    Tweens::Float(0, 1, 0.1f, [&](float v) { a = v; }).OnComplete([&] {
        // Runs while the frame's tweens are being processed, so one tween is removed and another
        // added in the middle of that work.
        second.Kill();
        Tweens::Float(0, 1, 0.1f, [&](float v) { c = v; });
    });
    Frames(6);
    EXPECT_EQ(a, 1);
    // Recorded and not worked out, as it depends on whether the second tween was stepped before
    // the callback killed it.
    float frozen = b;
    EXPECT_FALSE(second.IsActive());
    Frames(6);
    EXPECT_EQ(b, frozen);
    // The tween started in the callback at frame 6 needs 0.1 s, so six more frames finish it.
    EXPECT_EQ(c, 1);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenTest, DiesWithItsTargetWithoutCompleting) {
    SceneObject* enemy = SceneObject::Create("Enemy");
    int completed = 0, killed = 0, updates = 0;
    Tween move =
        Tweens::MoveX(enemy->GetTransform(), 5, 1).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    // This tween writes to a plain variable, so only SetTarget ties it to the enemy; the move
    // above is created from the enemy's transform.
    float radius = 0;
    Tween custom = Tweens::To([&] { return radius; }, [&](float v) { radius = v; }, 3.0f, 1.0f)
                       .SetTarget(enemy)
                       .OnUpdate([&] { ++updates; })
                       .OnComplete([&] { ++completed; });
    Frames(10);
    int updatesBefore = updates;
    SceneObject::Destroy(enemy);
    // Together with the first 10 this is 80 frames, past the 60 the tweens need, so one that
    // outlived the enemy would have completed.
    Frames(70);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(custom.IsActive());
    EXPECT_EQ(completed, 0);
    // Losing the target ends a tween silently; OnKill is not called for it.
    EXPECT_EQ(killed, 0);
    // One more update is allowed after Destroy.
    EXPECT_LE(updates, updatesBefore + 1);
    EXPECT_LT(radius, 3.0f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    float scaled = 0, unscaled = 0;
    Tweens::Float(0, 1, 0.5f, [&](float v) { scaled = v; });
    Tween u = Tweens::Float(0, 1, 0.5f, [&](float v) { unscaled = v; }).SetUnscaledTime();
    Time::SetTimeScale(0);
    // 30 frames are the whole 0.5 s by unscaled time and nothing by scaled time.
    Frames(30);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    EXPECT_FALSE(u.IsActive());
    // The time scale is static and not part of any tween, so it has to be set back. The waiting
    // tween then needs its full 30 frames.
    Time::SetTimeScale(1);
    Frames(30);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TweenTest, TimeScalePauseAndManualStepping) {
    float fast = 0, paused = 0, manual = 0;
    // At double speed the 1 s tween is done after 30 frames.
    Tweens::Float(0, 1, 1, [&](float v) { fast = v; }).SetEase(EnumEase::Linear).SetTimeScale(2);
    Tween p = Tweens::Float(0, 1, 1, [&](float v) { paused = v; }).SetEase(EnumEase::Linear);
    Tween m = Tweens::Float(0, 1, 1, [&](float v) { manual = v; })
                  .SetEase(EnumEase::Linear)
                  .SetUpdate(EnumTweenUpdate::Manual);
    Frames(15);
    p.Pause();
    Frames(15);
    EXPECT_EQ(fast, 1);
    // Holds the 0.25 from the 15 frames before the pause; the 15 during it add nothing.
    EXPECT_NEAR(paused, 0.25f, 1e-4f);
    EXPECT_EQ(manual, 0); // the manager leaves manual tweens alone
    // The argument is a time step in seconds: 0.75 of a 1 s linear tween gives 0.75.
    m.ManualUpdate(0.75f);
    EXPECT_NEAR(manual, 0.75f, 1e-6f);
    p.Play();
    Frames(15);
    EXPECT_NEAR(paused, 0.5f, 1e-4f);
}

TEST_F(TweenTest, GotoRestartCompleteAndElapsed) {
    float value = 0;
    int completions = 0;
    Tween t = Tweens::Float(0, 8, 2, [&](float v) { value = v; })
                  .SetEase(EnumEase::Linear)
                  .SetAutoKill(false)
                  .OnComplete([&] { ++completions; });
    t.Pause();
    // Sets the value at once, without a frame: 0.5 s of 2 s is a quarter of the way to 8, so 2.
    t.Goto(0.5f);
    EXPECT_NEAR(value, 2, 1e-5f);
    EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-6f);
    EXPECT_NEAR(t.ElapsedPercentage(), 0.25f, 1e-6f);
    t.Complete();
    EXPECT_EQ(value, 8);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(t.IsActive()); // kept: auto-kill is off
    EXPECT_TRUE(t.IsComplete());
    // Puts the value back to the start straight away and sets the tween playing again, although it
    // was paused earlier.
    t.Restart();
    EXPECT_EQ(value, 0);
    Frames(60);
    EXPECT_NEAR(value, 4, 1e-3f);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, IdsKillByIdAndUidReachesTheSameTween) {
    float a = 0, b = 0, c = 0;
    Tween ta = Tweens::Float(0, 1, 1, [&](float v) { a = v; }).SetId(int64_t{7});
    Tweens::Float(0, 1, 1, [&](float v) { b = v; }).SetId("flash");
    Tween tc = Tweens::Float(0, 1, 1, [&](float v) { c = v; });
    EXPECT_TRUE(Tweens::IsTweening(int64_t{7}));
    EXPECT_TRUE(Tweens::IsTweening("flash"));
    // Returns how many tweens were killed. The second argument completes them first, so a is at
    // its end value without a frame having run.
    EXPECT_EQ(Tweens::Kill(int64_t{7}, true), 1);
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_EQ(Tweens::Kill("flash"), 1);
    EXPECT_FALSE(Tweens::IsTweening("flash"));
    uint64_t uid = tc.Uid();
    EXPECT_NE(uid, 0u);
    // A uid leads back to a handle equal to the first one for as long as that tween lives.
    EXPECT_TRUE(Tween::FromUid(uid) == tc);
    tc.Kill();
    Frames(1); // the node is recycled; the old uid must not reach its next user
    Tween reuse = Tweens::Float(0, 1, 1, [](float) {});
    // An outdated uid yields an inactive handle, even with a newer tween running.
    EXPECT_FALSE(Tween::FromUid(uid).IsActive());
    EXPECT_TRUE(reuse.IsActive());
    // Killed by its id without completing before any frame ran, so it was left at its start.
    EXPECT_EQ(b, 0);
}

TEST_F(TweenTest, TransformShortcutsMoveOnlyWhatTheyName) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    SceneObject* child = SceneObject::Create("Child", parent);
    child->GetTransform().SetLocalPosition({1, 2, 3});
    // These two run on the same transform at once, one in local and one in world space, so each
    // may write its own axis only.
    Tweens::LocalMoveY(child->GetTransform(), 5, 0.5f);
    Tweens::MoveX(child->GetTransform(), 0, 0.5f);
    Tweens::LocalRotate(child->GetTransform(), {0, 0, 90}, 0.5f);
    Frames(30);
    Vector3 local = child->GetTransform().LocalPosition();
    // The parent is neither turned nor scaled, so world X is 10 plus local X, and world 0 needs
    // -10.
    EXPECT_NEAR(local.x, -10, 1e-4f); // world x 0 under a parent at 10
    EXPECT_EQ(local.y, 5);
    EXPECT_EQ(local.z, 3);
    EXPECT_NEAR(child->GetTransform().LocalEulerAngles().z, 90, 1e-3f);
    // Relative makes the vector an offset from the current position: Y goes from 5 to 6.
    Tweens::LocalMove(child->GetTransform(), {0, 1, 0}, 0.5f).SetRelative();
    Frames(30);
    EXPECT_NEAR(child->GetTransform().LocalPosition().y, 6, 1e-5f);
}

TEST_F(TweenTest, CustomCurveEase) {
    auto curve = std::make_shared<AnimationCurve>(AnimationCurve::Linear(0, 0, 1, 1));
    // The new key sits exactly at half time, where the curve must give the key's own value, 0.9.
    // The tween is then at 0.9 * 10 = 9, where a straight line would give 5.
    curve->AddKey({0.5f, 0.9f, 0, 0});
    float value = 0;
    Tweens::Float(0, 10, 1, [&](float v) { value = v; }).SetEase(curve);
    Frames(30);
    EXPECT_NEAR(value, 9, 1e-3f);
    Frames(30);
    EXPECT_EQ(value, 10);
}

} // namespace
