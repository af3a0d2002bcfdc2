/*
 * Drives the timer module by hand: Frame moves the engine clock and then calls Update, which fires
 * the timers that are due. A timer is a handle of object and method, with a period in milliseconds
 * or without one to run on each frame, and an equal handle is what removes it. The Timer helper
 * records the module's time at each tick and the milliseconds it was given. The last test sends a
 * failing command through CommandManager and checks that the timers go on.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "framework/core/CommandManager.h"
#include "framework/core/CommandPool.h"
#include "framework/core/ICommand.h"
#include "framework/core/ScheduleModule.h"
#include "support/LogCapture.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct Timer {
    std::vector<int64_t> firedAt;
    std::vector<int32_t> elapsed;
    bool removeSelf = false;
    bool addPerFrame = false;
    void OnTick(int32_t ms) {
        firedAt.push_back(ScheduleModule::CurrentTime());
        elapsed.push_back(ms);
        // Removal from inside the callback; a handle rebuilt from the same object and method is
        // enough to match.
        if (removeSelf)
            ScheduleModule::RemoveTimer(ScheduleDefine::ScheduleHandle(this, &Timer::OnTick));
        if (addPerFrame) {
            addPerFrame = false;
            ScheduleModule::AddTimer(ScheduleDefine::ScheduleHandle(this, &Timer::OnFrame));
        }
    }
    std::vector<int32_t> frames;
    void OnFrame(int32_t ms) { frames.push_back(ms); }
    ScheduleDefine::ScheduleHandle Tick() { return {this, &Timer::OnTick}; }
};

// The frame clock starts from zero before the module reads it.
struct FreshTime {
    FreshTime() { engine::Time::Reset(); }
};

class ScheduleTest : public ::testing::Test {
protected:
    // The test time is shared by the whole process, so a test that sets it must not pass it on.
    void TearDown() override { engine::WallClock::ClearTestTime(); }
    // One frame of the loop: the clock moves by real time, then the module ticks.
    void Frame(double real = FRAME) {
        // The first value is the frame step, the second the real time passed; a larger second
        // value imitates a pause.
        engine::Time::Advance(FRAME, real);
        schedule.Update();
    }
    // Must stay above schedule: members are built in declaration order, and the clock has to be
    // reset before the module is constructed.
    FreshTime time;
    CommandPool commands;
    ScheduleModule schedule;
};

TEST_F(ScheduleTest, APeriodicTimerFiresOnTheFirstFrameItsPeriodIsReached) {
    Frame();
    Timer t;
    const int64_t added = ScheduleModule::CurrentTime();
    ScheduleModule::AddTimer(1000, t.Tick());
    int frames = 0;
    // The limit of 200 frames, a little over three seconds, ends the loop if the timer never
    // fires.
    while (t.firedAt.empty() && frames < 200) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(t.firedAt.size(), 1u);
    EXPECT_GE(t.firedAt[0], added + 1000);
    // A frame is at most 17 whole milliseconds, so one frame earlier the period had not yet
    // passed.
    EXPECT_LT(t.firedAt[0] - 17, added + 1000); // not a frame later than needed
    EXPECT_EQ(t.elapsed[0], t.firedAt[0] - added);
}

TEST_F(ScheduleTest, MissedPeriodsAreCaughtUpOncePerFrame) {
    Timer t;
    ScheduleModule::AddTimer(1000, t.Tick());
    Frame(5.0); // five seconds in the background
    for (int i = 0; i < 6; ++i)
        Frame();
    // After 5 s the periods ending at 1000 to 5000 ms are all due. One fires in the long frame and
    // one in each of the next four; the last two frames add none.
    ASSERT_EQ(t.elapsed.size(), 5u);
    // The first call reports the whole gap, the later ones only the single frame since the call
    // before.
    EXPECT_GE(t.elapsed[0], 5000);
    for (size_t i = 1; i < t.elapsed.size(); ++i)
        EXPECT_LE(t.elapsed[i], 17);
}

TEST_F(ScheduleTest, AWallClockJumpNeitherFloodsNorStallsTimers) {
    engine::WallClock::SetForTest(engine::WallClock::TimePoint(std::chrono::hours(24 * 20000)));
    Timer t;
    ScheduleModule::AddTimer(500, t.Tick());
    for (int i = 0; i < 70; ++i) {
        // A day forward at one frame, two days back at another.
        if (i == 10)
            engine::WallClock::Advance(std::chrono::hours(24));
        if (i == 40)
            engine::WallClock::Advance(std::chrono::hours(-48));
        Frame();
    }
    EXPECT_EQ(t.elapsed.size(), 2u); // 1.17 s of frames: two periods
}

TEST_F(ScheduleTest, CallBacksThatChangeTheTimerListApplyAfterTheTick) {
    Timer self, adder;
    self.removeSelf = true;
    adder.addPerFrame = true;
    ScheduleModule::AddTimer(10, self.Tick());
    ScheduleModule::AddTimer(10, adder.Tick());
    // One frame of about 16.7 ms exceeds the 10 ms period, so both timers fire here.
    Frame();
    EXPECT_EQ(self.elapsed.size(), 1u);
    EXPECT_EQ(adder.elapsed.size(), 1u);
    EXPECT_TRUE(adder.frames.empty()); // added during the tick: first ticked next frame
    Frame();
    Frame();
    EXPECT_EQ(self.elapsed.size(), 1u);
    EXPECT_EQ(adder.frames.size(), 2u);
    // What remains is adder's periodic timer and the per-frame timer it added.
    EXPECT_EQ(schedule.TimerCount(), 2u);
}

TEST_F(ScheduleTest, EqualHandlesAreRemovedOnePerCallEarliestFirst) {
    Timer t;
    ScheduleModule::AddTimer(10, t.Tick());
    ScheduleModule::AddTimer(10000, t.Tick());
    // Both entries match, because the period is not part of the handle.
    ScheduleModule::RemoveTimer(t.Tick());
    EXPECT_EQ(schedule.TimerCount(), 1u);
    Frame();
    EXPECT_TRUE(t.elapsed.empty()); // the 10 ms one went first
    ScheduleModule::RemoveTimer(t.Tick());
    ScheduleModule::RemoveTimer(t.Tick());
    // An empty handle, like one that is no longer registered, removes nothing.
    ScheduleModule::RemoveTimer({});
    EXPECT_EQ(schedule.TimerCount(), 0u);
}

TEST_F(ScheduleTest, APerFrameTimerGetsTheMillisecondsSinceItsLastTick) {
    Frame();
    Timer t;
    ScheduleModule::AddTimer(ScheduleDefine::ScheduleHandle(&t, &Timer::OnFrame));
    Frame();
    Frame(0.1);
    ASSERT_EQ(t.frames.size(), 2u);
    EXPECT_EQ(t.frames[0], 17); // 16.67 ms and 33.33 ms on the floor-rounded clock
    // The clock stands at 133.33 ms, rounded down to 133, and 133 - 33 gives 100.
    EXPECT_EQ(t.frames[1], 100);
}

struct Throwing : public ReusableObject, public ICommand {
    GAME_TYPE_KEY(Throwing);
    Throwing() : ReusableObject(TYPE) {}
    void Run() override { throw std::runtime_error("broken command"); }
};

TEST_F(ScheduleTest, AThrowingCommandDoesNotLockTheQueue) {
    CommandManager manager;
    testsupport::ExpectErrors log({"command TCommandHolder<Throwing> failed: broken command"});
    // The exception is caught and logged inside Run, so it does not reach this test.
    manager.Run(CommandPool::Get<Throwing>());
    EXPECT_FALSE(manager.IsRunning());
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "broken command"));
    // The pool got the command back and the timers still tick.
    EXPECT_EQ(commands.UsingCount<Throwing>(), 0u);
    Timer t;
    ScheduleModule::AddTimer(10, t.Tick());
    Frame();
    EXPECT_EQ(t.elapsed.size(), 1u);
}

} // namespace
