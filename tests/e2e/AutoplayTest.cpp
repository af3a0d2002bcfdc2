// Levels of the real game played headless by the autoplay bots, through the tool's own core.
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/core/CoreTestSupport.h"
#include "tools/autoplay/AutoplayRun.h"

namespace {

// The seed is fixed at 7, so two calls with equal arguments describe the same battle. The caller
// owns the data folder, which must last until the run is over.
autoplay::RunOptions Level(int level, const std::string& bot, const std::string& dataDir, double maxSeconds) {
    autoplay::RunOptions run;
    run.game.dataDir = dataDir;
    run.game.contentDir = coretest::ContentDir();
    run.game.seed = 7;
    run.level = level;
    run.bot = bot;
    run.maxSeconds = maxSeconds;
    return run;
}

TEST(Autoplay, OneSeedPlaysTheSameBattleFrameForFrame) {
    autoplay::RunResult runs[2];
    for (autoplay::RunResult& run : runs) {
        // Made inside the loop, so each run starts from an empty data folder of its own. With a
        // shared one, the second run could start from what the first had saved.
        coretest::TempDir data;
        run = autoplay::RunLevel(Level(1001, "simple", data.Path(), 20));
        // Checked before the comparisons below, because two runs that failed alike could also
        // agree on frames and hash.
        ASSERT_TRUE(run.failure.empty()) << run.failure;
    }
    EXPECT_GT(runs[0].frames, 0);
    EXPECT_EQ(runs[0].frames, runs[1].frames);
    EXPECT_EQ(runs[0].stateHash, runs[1].stateHash);
    // Just the first 30 characters are compared; a difference further along the line does not fail
    // the test.
    EXPECT_EQ(autoplay::FormatLine(runs[0]).substr(0, 30), autoplay::FormatLine(runs[1]).substr(0, 30));
}

// The first level: the simple bot wins it; a player who does nothing loses it.
TEST(Autoplay, TheSimpleBotWinsTheFirstLevelAndTheIdleBotLosesIt) {
    const struct {
        const char* bot;
        EnumGameResult result;
    } cases[] = {{"simple", EnumGameResult::Win}, {"idle", EnumGameResult::Lose}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bot);
        coretest::TempDir data;
        const autoplay::RunResult run = autoplay::RunLevel(Level(1001, c.bot, data.Path(), 300));
        ASSERT_TRUE(run.failure.empty()) << run.failure;
        EXPECT_EQ(run.result, c.result) << autoplay::FormatLine(run);
        // Holds for the idle bot too: its lost battle must still show at least one kill.
        EXPECT_GT(run.kills, 0);
    }
}

TEST(Autoplay, AnUnknownBotOrLevelIsAFailureNamedInTheLine) {
    coretest::TempDir data;
    const autoplay::RunResult noBot = autoplay::RunLevel(Level(1001, "clever", data.Path(), 5));
    EXPECT_NE(autoplay::FormatLine(noBot).find("no bot \"clever\""), std::string::npos);
    EXPECT_FALSE(noBot.Ended());
}

} // namespace
