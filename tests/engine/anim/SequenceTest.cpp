/*
 * Builds sequences of tweens, intervals and callbacks, runs them for counted frames and checks
 * what happened on which frame. The expected numbers rest on a step of 1/60 s: 0.1 s is frame 6,
 * 0.5 s is frame 30. StepTo runs the application, callbacks fired inside a step leave "name@frame"
 * entries through Mark, and Has looks them up afterwards. The cases cover timeline placement,
 * loops, delay, kills from inside a callback, manual stepping and the death of an animated object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimTestApp.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

class SequenceTest : public AnimTestApp {
protected:
    // Steps frames one by one, so events can be stamped with the frame they happened in.
    void StepTo(int lastFrame) {
        // The counter goes up before the step, so a callback running inside Step is stamped with
        // the frame being run. A target at or below the current frame runs nothing.
        while (frame < lastFrame) {
            ++frame;
            app->Step();
        }
    }
    void Mark(const std::string& what) { events.push_back(what + "@" + std::to_string(frame)); }
    bool Has(const std::string& event) const {
        for (const auto& e : events)
            if (e == event)
                return true;
        return false;
    }
    int frame = 0;
    std::vector<std::string> events;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksHappenOnTime) {
    SceneObject* icon = SceneObject::Create("Icon");
    float counter = 0, inserted = 0;
    Sequence s = Sequence::Create();
    s.Append(Tweens::LocalMoveX(icon->GetTransform(), 1, 0.5f).SetEase(EnumEase::Linear).OnComplete([&] {
        Mark("move");
    }));
    // Join places the tween at the start of the last appended one, here 0 s, so the timeline still
    // ends at 0.5 s.
    s.Join(Tweens::Scale(icon->GetTransform(), 2.0f, 0.5f).OnStart([&] { Mark("scale-start"); }));
    s.AppendInterval(0.25f);
    s.AppendCallback([&] { Mark("callback"); });
    s.Append(Tweens::Float(0, 10, 0.5f, [&](float v) { counter = v; }).SetEase(EnumEase::Linear).OnStart([&] {
        Mark("count-start");
    }));
    // Insert takes an absolute time. This tween spans 0.1 s to 0.2 s and, like the callback at 0.3
    // s, lies inside the timeline, so the length stays 1.25 s.
    s.Insert(0.1f, Tweens::Float(5, 6, 0.1f, [&](float v) { inserted = v; }).OnStart([&] {
        Mark("insert-start");
    }));
    s.InsertCallback(0.3f, [&] { Mark("at-0.3"); });
    s.OnComplete([&] { Mark("done"); });
    EXPECT_FLOAT_EQ(s.TimelineDuration(), 1.25f);

    StepTo(1);
    EXPECT_TRUE(Has("scale-start@1")); // joined: starts with the first tween
    StepTo(6);
    EXPECT_TRUE(Has("insert-start@6")); // 0.1 s
    EXPECT_NEAR(inserted, 5, 1e-5f);
    StepTo(18);
    EXPECT_TRUE(Has("at-0.3@18"));
    EXPECT_EQ(inserted, 6);
    StepTo(30);
    EXPECT_TRUE(Has("move@30"));
    EXPECT_EQ(icon->GetTransform().LocalPosition().x, 1);
    EXPECT_EQ(icon->GetTransform().LocalScale().x, 2);
    StepTo(44);
    EXPECT_FALSE(Has("callback@44"));
    EXPECT_EQ(counter, 0);
    StepTo(45); // 0.5 s of tweens + 0.25 s interval
    EXPECT_TRUE(Has("callback@45"));
    EXPECT_TRUE(Has("count-start@45"));
    StepTo(60);
    EXPECT_NEAR(counter, 5, 1e-3f);
    StepTo(75);
    EXPECT_EQ(counter, 10);
    EXPECT_TRUE(Has("done@75"));
    EXPECT_FALSE(s.IsActive());
    // Three starts, the end of the move, two callbacks and the completion make seven; anything
    // fired twice would raise the count.
    EXPECT_EQ(events.size(), 7u);
}

TEST_F(SequenceTest, YoyoLoopsOfTheWholeSequenceEndAtTheStart) {
    SceneObject* button = SceneObject::Create("Button");
    int done = 0;
    Sequence s = Sequence::Create();
    s.Append(Tweens::Scale(button->GetTransform(), 0.85f, 0.1f).SetEase(EnumEase::Linear));
    // Two yoyo loops are one pass out and one back: frames 1 to 6 shrink to 0.85, frames 7 to 12
    // return to 1. Frame 9 is halfway back, at 0.925.
    s.SetLoops(2, EnumLoopType::Yoyo);
    s.OnComplete([&] {
        ++done;
        EXPECT_EQ(button->GetTransform().LocalScale().x, 1);
    });
    StepTo(6);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 0.85f);
    StepTo(9);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 0.925f, 1e-4f);
    StepTo(11);
    EXPECT_EQ(done, 0);
    StepTo(12);
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacksAndRewindTweens) {
    float value = 0;
    int first = 0, last = 0, loopsSeen = 0;
    Sequence s = Sequence::Create();
    s.AppendCallback([&] { ++first; });
    s.Append(Tweens::Float(0, 1, 0.25f, [&](float v) { value = v; }).SetEase(EnumEase::Linear));
    s.AppendCallback([&] { ++last; });
    s.SetLoops(3, EnumLoopType::Restart);
    s.OnStepComplete([&] { ++loopsSeen; });
    // Frame 15 ends the first 0.25 s loop. The value still shows that loop's end, and the opening
    // callback of the second loop has not run yet.
    StepTo(15);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 1);
    StepTo(18);
    EXPECT_NEAR(value, 0.2f, 1e-3f); // second loop started over
    EXPECT_EQ(first, 2);
    StepTo(45);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 3);
    EXPECT_EQ(loopsSeen, 3);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, DelayPostponesTheWholeSequence) {
    SceneObject* reward = SceneObject::Create("Reward");
    reward->SetActive(false);
    Sequence s = Sequence::Create();
    s.Append(
        Tweens::LocalMove(reward->GetTransform(), {3, 4, 0}, 0.5f).OnStart([&] { reward->SetActive(true); }));
    s.Append(Tweens::Scale(reward->GetTransform(), 1.0f, 0.1f));
    // Although set after the tweens were appended, the delay shifts them by 60 frames, so the
    // OnStart that activates the object waits for frame 60.
    s.SetDelay(1);
    StepTo(59);
    EXPECT_FALSE(reward->ActiveSelf());
    StepTo(60);
    EXPECT_TRUE(reward->ActiveSelf());
    StepTo(60 + 36);
    EXPECT_EQ(reward->GetTransform().LocalPosition(), (Vector3{3, 4, 0}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KilledFromItsOwnCallback) {
    struct Case {
        const char* name;
        bool complete;
        float expected;
        int completions;
    };
    // Without completing, the later tween never starts and value stays 0. With it, the sequence
    // jumps to its end: value is 1 and OnComplete runs once. OnKill runs once either way.
    const Case cases[] = {{"where it stands", false, 0, 0}, {"completing", true, 1, 1}};
    for (const Case& c : cases) {
        float value = 0;
        int completions = 0, kills = 0;
        Sequence s = Sequence::Create();
        s.AppendInterval(0.1f);
        s.AppendCallback([&] { s.Kill(c.complete); });
        s.Append(Tweens::Float(0, 1, 0.5f, [&](float v) { value = v; }));
        s.OnComplete([&] { ++completions; });
        s.OnKill([&] { ++kills; });
        // The first case leaves the counter at 60, and StepTo(60) would then run no frame at all
        // for the second.
        frame = 0;
        StepTo(60);
        EXPECT_EQ(value, c.expected) << c.name;
        EXPECT_EQ(completions, c.completions) << c.name;
        EXPECT_EQ(kills, 1) << c.name;
        EXPECT_FALSE(s.IsActive()) << c.name;
    }
}

TEST_F(SequenceTest, ACompletingSequenceMayReplaceItself) {
    // A ticker: each run kills the running sequence and starts a new one from its end.
    int runs = 0;
    // Starts as an empty handle, and the first refresh calls Kill on it before any sequence
    // exists.
    Sequence current;
    std::function<void()> refresh = [&] {
        current.Kill();
        ++runs;
        current = Sequence::Create();
        current.AppendInterval(0.1f);
        current.AppendCallback([&] { refresh(); });
    };
    refresh();
    StepTo(6 * 5);
    // One run comes from the direct call, five from callbacks on frames 6, 12, 18, 24 and 30: a
    // sequence created inside a callback loses no frame.
    EXPECT_EQ(runs, 6);
    EXPECT_TRUE(current.IsActive());
    current.Kill();
    StepTo(40);
    EXPECT_EQ(runs, 6);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(SequenceTest, ManuallySteppedSequenceMovesOnlyWhenStepped) {
    SceneObject* boss = SceneObject::Create("Boss");
    int landed = 0;
    Sequence s = Sequence::Create();
    s.Append(Tweens::MoveY(boss->GetTransform(), 3, 0.5f).SetEase(EnumEase::OutCubic));
    s.Join(Tweens::MoveX(boss->GetTransform(), 2, 0.5f).SetEase(EnumEase::Linear));
    s.Append(Tweens::MoveY(boss->GetTransform(), -1.5f, 0.5f).SetEase(EnumEase::InCubic));
    s.Join(Tweens::MoveX(boss->GetTransform(), 4, 0.5f).SetEase(EnumEase::Linear));
    s.OnComplete([&] { ++landed; });
    s.SetUpdate(EnumTweenUpdate::Manual);
    StepTo(30);
    EXPECT_EQ(boss->GetTransform().Position(), (Vector3{0, 0, 0}));
    for (int i = 0; i < 30; ++i)
        s.ManualUpdate(1.0f / 60);
    EXPECT_EQ(boss->GetTransform().Position(), (Vector3{2, 3, 0}));
    for (int i = 0; i < 15; ++i)
        s.ManualUpdate(1.0f / 60);
    EXPECT_NEAR(boss->GetTransform().Position().x, 3, 1e-4f);
    // The second MoveY starts from 3, where the first one ended, and covers -4.5. InCubic at half
    // time is 0.5 cubed, 0.125, so y is 3 - 0.5625 = 2.4375.
    EXPECT_NEAR(boss->GetTransform().Position().y, 3 - 4.5f * 0.125f, 1e-4f);
    for (int i = 0; i < 15; ++i)
        s.ManualUpdate(1.0f / 60);
    EXPECT_EQ(boss->GetTransform().Position(), (Vector3{4, -1.5f, 0}));
    EXPECT_EQ(landed, 1);
}

TEST_F(SequenceTest, ANestedTweenWhoseObjectDiesIsSkipped) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    int calls = 0;
    Sequence s = Sequence::Create();
    s.Append(Tweens::LocalMoveX(a->GetTransform(), 1, 0.2f));
    s.Append(Tweens::LocalMoveX(b->GetTransform(), 1, 0.2f));
    s.AppendCallback([&] { ++calls; });
    StepTo(3);
    SceneObject::DestroyImmediate(a);
    StepTo(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(b->GetTransform().LocalPosition().x, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ASequenceBoundToATargetDiesWithIt) {
    SceneObject* view = SceneObject::Create("View");
    int calls = 0;
    Sequence s = Sequence::Create();
    s.Append(Tweens::Scale(view->GetTransform(), 2.0f, 0.5f));
    s.AppendCallback([&] { ++calls; });
    s.OnComplete([&] { ++calls; });
    // Unlike the case above, where the sequence outlives one object, binding it to view makes it
    // end with view, and neither the callback nor OnComplete runs.
    s.SetTarget(view);
    StepTo(5);
    SceneObject::Destroy(view);
    StepTo(60);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(s.IsActive());
}

} // namespace
