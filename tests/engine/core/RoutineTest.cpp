/*
 * Runs coroutines on a host component and checks the exact frame in which their steps happen.
 * StartRoutine runs a routine at once up to its first wait; after that Step advances whole frames
 * and the host resumes the routine when its wait is over. Routines write to a journal that tags
 * each line with the frame number, so the expected strings are the timing. SetUp already uses up
 * frame 1, which is why lines written before a test's first Step end in @1.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/SceneObject.h"
#include "support/LogCapture.h"
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;
using coretest::Journal;

namespace {

class Routines : public coretest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        _host = SceneObject::Create("Host")->AddComponent<RoutineHost>();
        Step(); // the host is live from here on
    }
    RoutineHost* _host = nullptr;
    Journal _journal;
};

Routine WaitThenMark(Journal& j, double seconds, bool real) {
    if (real) {
        co_await WaitRealSeconds{seconds};
    } else {
        co_await WaitSeconds{seconds};
    }
    j.Add("resumed");
}

// framesLater is seconds / timeScale at 60 frames a second, so 1.5 game seconds take 90 frames at
// scale 1, 45 at 2 and 180 at 0.5. Real waits leave the scale out, and zero seconds still cost one
// frame.
struct TimedCase {
    const char* name;
    bool real;
    double seconds;
    float timeScale;
    int startFrame;
    int framesLater;
};

class TimedWaits : public Routines, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedWaits, ResumeOnExactlyTheFrameTheTimeIsReached) {
    const TimedCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    // SetUp has run frame 1 already, so a start on 37 needs 36 more frames and a start on 1 needs
    // none.
    Step(c.startFrame - static_cast<int>(Time::FrameCount()));
    ASSERT_EQ(Time::FrameCount(), c.startFrame);
    _host->StartRoutine(WaitThenMark(_journal, c.seconds, c.real), c.name);
    // Stops one frame short, to catch a wait that ends early; the single Step after the check must
    // then end it.
    Step(c.framesLater - 1);
    // front() is evaluated only when the check fails, so it is not called on an empty journal.
    EXPECT_TRUE(_journal.Lines().empty()) << "resumed early: " << _journal.Lines().front();
    Step();
    EXPECT_EQ(_journal.Lines(),
              (std::vector<std::string>{"resumed@" + std::to_string(c.startFrame + c.framesLater)}));
}

INSTANTIATE_TEST_SUITE_P(Cases, TimedWaits,
                         ::testing::Values(TimedCase{"GameSeconds", false, 1.5, 1.0f, 1, 90},
                                           TimedCase{"GameSecondsLaterStart", false, 1.5, 1.0f, 37, 90},
                                           TimedCase{"GameSecondsAfterLongRun", false, 1.5, 1.0f, 20000, 90},
                                           TimedCase{"GameSecondsDoubleSpeed", false, 1.5, 2.0f, 1, 45},
                                           TimedCase{"GameSecondsHalfSpeed", false, 1.5, 0.5f, 1, 180},
                                           TimedCase{"ZeroSecondsIsNextFrame", false, 0.0, 1.0f, 1, 1},
                                           TimedCase{"RealSeconds", true, 1.5, 1.0f, 1, 90},
                                           TimedCase{"RealSecondsIgnoreTimeScale", true, 1.5, 0.25f, 1, 90},
                                           TimedCase{"RealSecondsWhilePaused", true, 0.5, 0.0f, 3, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// Waits that may end on the next frame. Started from a component's update, the routine runs
// to its wait there, and the same frame's routine step must not count as the next frame.
enum class ShortWait { NextFrame, ZeroGameSeconds, ZeroRealSeconds, PredicateAlreadyTrue };

Routine WaitOnceThenMark(Journal& j, ShortWait wait) {
    switch (wait) {
    case ShortWait::NextFrame: co_await NextFrame{}; break;
    case ShortWait::ZeroGameSeconds: co_await WaitSeconds{0}; break;
    case ShortWait::ZeroRealSeconds: co_await WaitRealSeconds{0}; break;
    case ShortWait::PredicateAlreadyTrue: co_await WaitUntil{[] { return true; }}; break;
    }
    j.Add("resumed");
}

struct ShortWaitCase {
    const char* name;
    ShortWait wait;
};

class WaitsStartedFromAnUpdate : public Routines, public ::testing::WithParamInterface<ShortWaitCase> {};

TEST_P(WaitsStartedFromAnUpdate, EndNoEarlierThanTheNextFrame) {
    auto* starter = SceneObject::Create("Starter")->AddComponent<coretest::Probe>("starter", _journal);
    starter->recordUpdates = false;
    // -1 means not started yet. The update runs again in the second Step, and without this guard
    // it would start a second routine and move startFrame.
    long long startFrame = -1;
    starter->onUpdate = [&](coretest::Probe&) {
        if (startFrame >= 0)
            return;
        startFrame = Time::FrameCount();
        _journal.Add("started");
        _host->StartRoutine(WaitOnceThenMark(_journal, GetParam().wait), GetParam().name);
    };
    Step(); // its Start, then its update begins the routine
    ASSERT_GE(startFrame, 0);
    EXPECT_EQ(_journal.Count("resumed"), 0u) << "resumed in the frame it was started";
    Step();
    EXPECT_EQ(_journal.Count("resumed"), 1u);
    EXPECT_TRUE(_journal.Has("resumed@" + std::to_string(startFrame + 1)));
}

INSTANTIATE_TEST_SUITE_P(Cases, WaitsStartedFromAnUpdate,
                         ::testing::Values(ShortWaitCase{"NextFrame", ShortWait::NextFrame},
                                           ShortWaitCase{"ZeroGameSeconds", ShortWait::ZeroGameSeconds},
                                           ShortWaitCase{"ZeroRealSeconds", ShortWait::ZeroRealSeconds},
                                           ShortWaitCase{"PredicateAlreadyTrue", ShortWait::PredicateAlreadyTrue}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, GameTimeStandsStillAtTimeScaleZero) {
    Time::SetTimeScale(0);
    auto handle = _host->StartRoutine(WaitThenMark(_journal, 0.1, false));
    // Ten seconds' worth of frames use up nothing of the 0.1 s wait; back at scale 1 it takes 0.1
    // * 60 = 6 frames.
    Step(600);
    EXPECT_TRUE(handle.IsRunning());
    Time::SetTimeScale(1);
    Step(6);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(_journal.Lines().size(), 1u);
}

Routine Frames(Journal& j) {
    j.Add("begin");
    co_await NextFrame{};
    j.Add("next");
    co_await EndOfFrame{};
    j.Add("end-of-frame");
    co_await EndOfFrame{};
    j.Add("end-of-frame");
}

// Frame 2 shows the order: the routine step, then rendering, then routines waiting for the end of
// the frame, then the end-of-frame handler. The second EndOfFrame is awaited inside that phase and
// must last until frame 3 instead of ending at once.
TEST_F(Routines, NextFrameAndEndOfFrameResumeInTheirPhase) {
    int render = _app->AddPhaseHandler(FramePhase::Render, [this] { _journal.Add("render"); });
    int end = _app->AddPhaseHandler(FramePhase::EndOfFrame, [this] { _journal.Add("end-phase"); });
    _host->StartRoutine(Frames(_journal));
    EXPECT_EQ(_journal.Lines(), (std::vector<std::string>{"begin@1"}));
    Step(2);
    _app->RemoveHandler(render);
    _app->RemoveHandler(end);
    EXPECT_EQ(_journal.Lines(),
              (std::vector<std::string>{"begin@1", "next@2", "render@2", "end-of-frame@2", "end-phase@2",
                                        "render@3", "end-of-frame@3", "end-phase@3"}));
}

TEST_F(Routines, WaitUntilResumesOnTheFrameThePredicateHolds) {
    bool go = false;
    // State comes in as parameters because a coroutine frame keeps its parameters but not a
    // lambda's captures, which stay in the closure object.
    auto routine = [](Journal& j, bool& flag) -> Routine {
        co_await WaitUntil{[&flag] { return flag; }};
        j.Add("go");
    };
    _host->StartRoutine(routine(_journal, go));
    Step(5);
    EXPECT_TRUE(_journal.Lines().empty());
    // Set during the frame's updates; routines step after them.
    auto* setter = SceneObject::Create("Setter")->AddComponent<coretest::Probe>("s", _journal);
    setter->recordUpdates = false;
    setter->onUpdate = [&go](coretest::Probe&) {
        if (Time::FrameCount() == 9)
            go = true;
    };
    Step(5);
    EXPECT_TRUE(_journal.Has("go@9"));
}

struct Loader {
    bool done = false;
    bool IsDone() const { return done; }
};

TEST_F(Routines, AwaitsAnythingWithIsDoneByReferenceOrSharedPointer) {
    Loader byRef;
    auto shared = std::make_shared<Loader>();
    // The first loader is only referred to and must outlive the routine; the shared pointer is
    // copied into the coroutine frame and keeps its loader alive.
    auto routine = [](Journal& j, Loader& a, std::shared_ptr<Loader> b) -> Routine {
        co_await a;
        j.Add("ref");
        co_await b;
        j.Add("shared");
    };
    _host->StartRoutine(routine(_journal, byRef, shared));
    Step(3);
    EXPECT_TRUE(_journal.Lines().empty());
    byRef.done = true;
    Step();
    EXPECT_EQ(_journal.Lines(), (std::vector<std::string>{"ref@5"}));
    Step(3);
    shared->done = true;
    Step();
    EXPECT_TRUE(_journal.Has("shared@9"));
}

Routine Child(Journal& j, int frames, bool fail) {
    j.Add("child-begin");
    for (int i = 0; i < frames; ++i)
        co_await NextFrame{};
    if (fail)
        throw std::runtime_error("child broke");
    j.Add("child-end");
}

// Without catchIt a failing child ends the parent at the co_await, so neither parent-after nor
// parent-end is written.
Routine Parent(Journal& j, int frames, bool fail, bool catchIt) {
    j.Add("parent-begin");
    if (catchIt) {
        try {
            co_await Child(j, frames, fail);
        } catch (const std::exception& e) {
            j.Add(std::string("caught ") + e.what());
        }
    } else {
        co_await Child(j, frames, fail);
    }
    j.Add("parent-after");
    co_await NextFrame{};
    j.Add("parent-end");
}

// Started on frame 1, the child's three waits end on frames 2, 3 and 4. The parent goes on in
// frame 4 itself, with no frame lost on the hand-over, and its own wait ends on 5.
TEST_F(Routines, NestedChildRunsAtOnceAndTheParentResumesTheFrameItEnds) {
    auto handle = _host->StartRoutine(Parent(_journal, 3, false, false));
    EXPECT_EQ(_journal.Lines(), (std::vector<std::string>{"parent-begin@1", "child-begin@1"}));
    Step(4);
    EXPECT_EQ(_journal.Lines(), (std::vector<std::string>{"parent-begin@1", "child-begin@1", "child-end@4",
                                                          "parent-after@4", "parent-end@5"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, ChildThatEndsAtOnceLetsTheParentGoStraightOn) {
    _host->StartRoutine(Parent(_journal, 0, false, false));
    EXPECT_EQ(_journal.Lines(),
              (std::vector<std::string>{"parent-begin@1", "child-begin@1", "child-end@1", "parent-after@1"}));
}

// Both children throw on frame 3. The exception that is caught counts as handled and is not
// logged; the other one leaves its parent and gives the single error, under the name dropper.
TEST_F(Routines, ChildExceptionIsRethrownInTheParent) {
    testsupport::ExpectErrors log({"child broke"});
    _host->StartRoutine(Parent(_journal, 2, true, true), "catcher");
    _host->StartRoutine(Parent(_journal, 2, true, false), "dropper");
    Step(4);
    EXPECT_TRUE(_journal.Has("caught child broke@3"));
    EXPECT_EQ(_journal.Count("parent-after"), 1u);
    EXPECT_EQ(_journal.Count("parent-end"), 1u);
    EXPECT_TRUE(log.HasError({"dropper", "child broke"})) << log.Dump();
    EXPECT_EQ(log.Errors(), 1u);
}

// Never ends by itself. It writes once when started and once per frame stepped, so after Step(4) a
// live ticker has 5 lines.
Routine Ticker(Journal& j, const char* tag) {
    for (;;) {
        j.Add(tag);
        co_await NextFrame{};
    }
}

// The co_await makes this a coroutine even when the loop runs zero times. Exploder(0) then throws
// during the StartRoutine call, which must log it and still return a handle.
Routine Exploder(int afterFrames) {
    for (int i = 0; i < afterFrames; ++i)
        co_await NextFrame{};
    throw std::runtime_error("kaboom");
}

TEST_F(Routines, ExceptionEndsOnlyItsRoutineAndIsLoggedWithItsName) {
    testsupport::ExpectErrors log({"kaboom"});
    _host->StartRoutine(Ticker(_journal, "a"), "ticker-a");
    auto bad = _host->StartRoutine(Exploder(2), "exploder");
    auto early = _host->StartRoutine(Exploder(0), "at-once");
    // Started behind the failing routines, so its five lines show that the host still steps what
    // follows one that threw.
    _host->StartRoutine(Ticker(_journal, "b"), "ticker-b");
    EXPECT_FALSE(early.IsRunning());
    Step(4);
    EXPECT_TRUE(log.HasError({"\"exploder\"", "kaboom"})) << log.Dump();
    EXPECT_TRUE(log.HasError({"\"at-once\"", "kaboom"})) << log.Dump();
    EXPECT_EQ(log.Errors(), 2u);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_EQ(_journal.Count("a@"), 5u);
    EXPECT_EQ(_journal.Count("b@"), 5u);
    EXPECT_EQ(_host->RunningCount(), 2u);
}

TEST_F(Routines, StopByHandleFromOutsideOrFromWithin) {
    auto outside = _host->StartRoutine(Ticker(_journal, "outside"));
    RoutineHandle self;
    auto selfStopper = [](Journal& j, RoutineHandle& me) -> Routine {
        co_await NextFrame{};
        j.Add("stopping");
        // self is assigned only after StartRoutine returns, so the first wait has to come before
        // this call; until then me is an empty handle. The routine runs on to its next wait and is
        // not resumed from there.
        me.Stop();
        co_await NextFrame{};
        j.Add("after-stop");
    };
    self = _host->StartRoutine(selfStopper(_journal, self));
    auto other = _host->StartRoutine(Ticker(_journal, "other"));
    Step();
    outside.Stop();
    EXPECT_FALSE(outside.IsRunning());
    Step(3);
    EXPECT_EQ(_journal.Count("outside"), 2u); // at start and on frame 2
    EXPECT_TRUE(_journal.Has("stopping@2"));
    EXPECT_EQ(_journal.Count("after-stop"), 0u);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    EXPECT_EQ(_journal.Count("other"), 5u);
    _host->StopAllRoutines();
    EXPECT_FALSE(other.IsRunning());
}

// Frame-local objects of a routine are released when it ends, however it ends.
struct Sentinel {
    explicit Sentinel(int& alive) : count(alive) { ++count; }
    ~Sentinel() { --count; }
    int& count;
};

TEST_F(Routines, RoutineThatDestroysItsOwnHostEndsSafely) {
    int alive = 0;
    auto suicidal = [](Journal& j, int& count) -> Routine {
        Sentinel s(count);
        co_await NextFrame{};
        // Destroys the host that is stepping this very routine. The code still runs on to its next
        // wait, so the coroutine frame must not be freed before then; afterwards it is dropped,
        // and the Sentinel brings alive back to 0.
        SceneObject::DestroyImmediate(World::Current()->ActiveScene().Find("Host"));
        j.Add("still-running");
        co_await NextFrame{};
        j.Add("never");
    };
    Ref<RoutineHost> host(_host);
    _host->StartRoutine(suicidal(_journal, alive));
    _host->StartRoutine(Ticker(_journal, "t"));
    EXPECT_EQ(alive, 1);
    Step(3);
    EXPECT_FALSE(host);
    EXPECT_TRUE(_journal.Has("still-running@2"));
    EXPECT_EQ(_journal.Count("never"), 0u);
    EXPECT_EQ(alive, 0);
}

TEST_F(Routines, HostThatIsNotLiveHoldsItsRoutinesAndItsHandleDiesWithIt) {
    auto handle = _host->StartRoutine(Ticker(_journal, "t"));
    _host->GetSceneObject()->SetActive(false);
    Step(3);
    EXPECT_EQ(_journal.Count("t"), 1u);
    // Frames missed while inactive are not made up: three went by, yet the first live one adds a
    // single line, giving 2.
    _host->GetSceneObject()->SetActive(true);
    Step();
    EXPECT_EQ(_journal.Count("t"), 2u);
    SceneObject::Destroy(_host->GetSceneObject());
    Step();
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop(); // harmless on a dead host
}

TEST_F(Routines, RoutineStartedInsideARoutineBeginsAtOnceAndStepsFromTheNextFrame) {
    auto starter = [](Journal& j, RoutineHost& host) -> Routine {
        co_await NextFrame{};
        host.StartRoutine(Ticker(j, "inner"));
        j.Add("started");
    };
    _host->StartRoutine(starter(_journal, *_host));
    // On frame 2 inner writes its first line inside StartRoutine, ahead of started. It joins while
    // the host is stepping and must not be stepped again that frame, or inner@2 would appear
    // twice.
    Step(2);
    EXPECT_EQ(_journal.Lines(), (std::vector<std::string>{"inner@2", "started@2", "inner@3"}));
}

} // namespace
