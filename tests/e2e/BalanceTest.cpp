// The game's balance, played whole by the autoplay bots: the simple bot wins every level of
// chapter 1, a player who presses nothing loses every level of the game, the last chapter's end
// boss fight comes to an end, and no run goes past its time budget.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/core/CoreTestSupport.h"
#include "tools/autoplay/AutoplayRun.h"
#include "tools/autoplay/ChapterRun.h"

namespace {

// Battle seconds a level may take at most: a run still going by then has stalled.
constexpr double TIME_BUDGET_SECONDS = 480;
constexpr int LAST_BOSS_LEVEL = 10006;

autoplay::RunResult Play(int level, const char* bot) {
    coretest::TempDir data;
    autoplay::RunOptions run;
    run.game.dataDir = data.Path();
    run.game.contentDir = coretest::ContentDir();
    run.game.seed = 7;
    run.level = level;
    run.bot = bot;
    run.maxSeconds = TIME_BUDGET_SECONDS;
    return autoplay::RunLevel(run);
}

std::string LevelName(const ::testing::TestParamInfo<int>& info) {
    return std::to_string(info.param);
}

class ChapterOne : public ::testing::TestWithParam<int> {};

TEST_P(ChapterOne, IsWonByTheSimpleBotWithinItsBudget) {
    const autoplay::RunResult played = Play(GetParam(), "simple");
    ASSERT_TRUE(played.failure.empty()) << played.failure;
    EXPECT_EQ(played.result, EnumGameResult::Win) << autoplay::FormatLine(played);
}

INSTANTIATE_TEST_SUITE_P(Balance, ChapterOne, ::testing::ValuesIn(autoplay::ChapterLevels(1)), LevelName);

class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, IsLostByAPlayerWhoDoesNothingWithinItsBudget) {
    const autoplay::RunResult played = Play(GetParam(), "idle");
    ASSERT_TRUE(played.failure.empty()) << played.failure;
    EXPECT_EQ(played.result, EnumGameResult::Lose) << autoplay::FormatLine(played);
}

INSTANTIATE_TEST_SUITE_P(Balance, EveryLevel, ::testing::ValuesIn(autoplay::AllLevels()), LevelName);

TEST(Balance, TheLastEndBossFightEndsWithinItsBudget) {
    const autoplay::RunResult played = Play(LAST_BOSS_LEVEL, "simple");
    ASSERT_TRUE(played.failure.empty()) << played.failure;
    EXPECT_TRUE(played.Ended()) << autoplay::FormatLine(played);
}

} // namespace
