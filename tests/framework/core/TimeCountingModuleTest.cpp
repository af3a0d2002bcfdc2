/*
 * Checks how game time is turned into second and minute ticks. Frame advances the engine clock and
 * then updates the module, which sends a message to its listeners once enough time has gathered. A
 * minute tick also adds one to the playtime stored in the archive, so the fixture sets up the
 * archive before it subscribes its counters. The engine clock is reset before and after each test
 * because it is shared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Time.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/OneMuniteCountingMessage.h"
#include "framework/core/OneSecondCountingMessage.h"
#include "framework/core/TimeCountingModule.h"
#include "framework/save/ArchiveModule.h"
#include "tests/framework/save/ArchiveTestSupport.h"

namespace {

struct Ticks {
    int seconds = 0;
    int minutes = 0;
    void OnSecond(OneSecondCountingMessage*) { ++seconds; }
    void OnMinute(OneMuniteCountingMessage*) { ++minutes; }
};

// The playtime lives in the archive: a save folder of its own, with the password setting.
class PlayClockTest : public archivetest::ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        Reopen();
        engine::Time::Reset();
        // The fixture's members are built before SetUp runs, so clock is already there to take
        // these static subscriptions.
        TimeCountingModule::AddMsgListener<OneSecondCountingMessage>(&ticks, &Ticks::OnSecond);
        TimeCountingModule::AddMsgListener<OneMuniteCountingMessage>(&ticks, &Ticks::OnMinute);
    }
    void TearDown() override {
        engine::Time::Reset();
        ArchiveTest::TearDown();
    }
    void Frame(double seconds) {
        engine::Time::Advance(seconds, seconds);
        clock.Update();
    }
    // Declared before clock, so the message pool is built first and destroyed after it.
    GameMessagePool messages;
    TimeCountingModule clock;
    Ticks ticks;
};

TEST_F(PlayClockTest, SecondTicksNeedMoreThanOneSecondAndDropTheOvershoot) {
    struct Case {
        std::vector<double> frames;
        int seconds;
    };
    const Case cases[] = {
        {{1.0}, 0},           // exactly one second is not enough
        {{1.0, 0.01}, 1},     // the next frame ticks
        {{5.0}, 1},           // one long frame ticks once, not five times
        {{5.0, 0.5, 0.6}, 2}, // the counter restarted from zero after the long frame
    };
    for (const Case& c : cases) {
        Ticks fresh;
        // A new module for each case, so its counter starts from zero.
        TimeCountingModule local;
        TimeCountingModule::AddMsgListener<OneSecondCountingMessage>(&fresh, &Ticks::OnSecond);
        for (double f : c.frames) {
            engine::Time::Advance(f, f);
            local.Update();
        }
        // In the last case 5.0 ticks and sets the counter to 0, 0.5 is too little, and 0.6 brings
        // it to 1.1 for the second tick.
        EXPECT_EQ(fresh.seconds, c.seconds) << c.frames.size() << " frames";
    }
}

TEST_F(PlayClockTest, PlaytimeGrowsByOnePerMinuteTick) {
    const int perSecond = 61; // ticks come after 61 frames of 1/60 s
    for (int i = 0; i < perSecond; ++i)
        Frame(1.0 / 60.0);
    EXPECT_EQ(ticks.seconds, 1);
    // Brings the total to 3600 frames, or 60 s. A minute must be exceeded just as a second must,
    // so the tick waits for one more frame.
    for (int i = 0; i < 3600 - perSecond; ++i)
        Frame(1.0 / 60.0);
    EXPECT_EQ(ticks.minutes, 0);
    EXPECT_EQ(ArchiveModule::Get<int32_t>(TimeCountingModule::PLAYTIME_KEY, 0), 0);
    Frame(1.0 / 60.0);
    EXPECT_EQ(ticks.minutes, 1);
    EXPECT_EQ(ArchiveModule::Get<int32_t>(TimeCountingModule::PLAYTIME_KEY, 0), 1);

    // Also with nobody listening.
    TimeCountingModule::RemoveMsgListener<OneMuniteCountingMessage>(&ticks, &Ticks::OnMinute);
    // Enough for a minute tick by itself, even if the counter starts from zero.
    Frame(60.5);
    EXPECT_EQ(ArchiveModule::Get<int32_t>(TimeCountingModule::PLAYTIME_KEY, 0), 2);
    EXPECT_EQ(ticks.minutes, 1);
}

TEST_F(PlayClockTest, PlaytimeStopsAtItsLargestCount) {
    const int32_t most = std::numeric_limits<int32_t>::max();
    // From most - 1 the first call reaches the limit and the second must stay there; from most
    // both must. A plain signed addition would overflow, which is undefined behavior.
    for (int32_t stored : {most - 1, most}) {
        ArchiveModule::Set<int32_t>(TimeCountingModule::PLAYTIME_KEY, stored);
        TimeCountingModule::RecordPlayTime();
        TimeCountingModule::RecordPlayTime();
        EXPECT_EQ(ArchiveModule::Get<int32_t>(TimeCountingModule::PLAYTIME_KEY, 0), most) << stored;
    }
}

TEST_F(PlayClockTest, AStoppedGameTimeStopsTheClock) {
    // With scale 0 the 200 frames below pass over three seconds of real time but no game time, so
    // no tick comes.
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 200; ++i)
        Frame(1.0 / 60.0);
    EXPECT_EQ(ticks.seconds, 0);
}

} // namespace
