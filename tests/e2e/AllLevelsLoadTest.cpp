// Every level of the ten chapters loads, builds its battle and starts, through the autoplay core.
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/core/CoreTestSupport.h"
#include "tools/autoplay/AutoplayRun.h"
#include "tools/autoplay/ChapterRun.h"

namespace {

class AllLevels : public ::testing::TestWithParam<int> {};

TEST_P(AllLevels, LoadsAndStartsItsBattle) {
    coretest::TempDir data;
    autoplay::RunOptions run;
    run.game.dataDir = data.Path();
    run.game.contentDir = coretest::ContentDir();
    run.game.seed = 3;
    run.level = GetParam();
    run.bot = "simple";
    run.maxSeconds = 2; // a few frames of the fight are enough
    const autoplay::RunResult result = autoplay::RunLevel(run);
    ASSERT_TRUE(result.failure.empty()) << autoplay::FormatLine(result);
    EXPECT_EQ(result.level, GetParam());
    EXPECT_GT(result.frames, 0);
    EXPECT_GT(result.battleSeconds, 0);
    // Nothing ends a level in its first two seconds.
    EXPECT_FALSE(result.Ended()) << autoplay::FormatLine(result);
}

INSTANTIATE_TEST_SUITE_P(TenChapters, AllLevels, ::testing::ValuesIn(autoplay::AllLevels()),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

} // namespace
