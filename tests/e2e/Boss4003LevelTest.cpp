// The fridge boss's test level, played whole by the autoplay bots from a copy of the game's
// content with the level added: a bot that fights wins it, a player who does nothing loses it.
// Either way the fight ends: no feeding round may hold it. The boss's entrance and death
// cut-scenes play in the run; BOSS_TEST_SHOTS names a folder for a mid-fight picture.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/core/CoreTestSupport.h"
#include "tests/e2e/BossCutSceneWatch.h"
#include "tools/autoplay/AutoplayRun.h"

namespace {

// Battle seconds into the fight of the saved picture.
constexpr double SHOT_AT = 20;
constexpr int LEVEL = 9403;

TEST(Boss4003Level, TheSimpleBotBeatsTheFridgeBossAndTheIdleBotLosesToIt) {
    coretest::TempDir content;
    namespace fs = std::filesystem;
    fs::copy(coretest::ContentDir(), content.Path(), fs::copy_options::recursive);
    fs::copy_file(std::string(GAME_SOURCE_DIR) + "/tests/fixtures/LevelData/" + std::to_string(LEVEL) +
                      ".json",
                  fs::path(content.Path()) / "LevelData" / (std::to_string(LEVEL) + ".json"));
    const struct {
        const char* bot;
        EnumGameResult result;
    } cases[] = {{"simple", EnumGameResult::Win}, {"idle", EnumGameResult::Lose}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bot);
        coretest::TempDir data;
        autoplay::RunOptions run;
        run.game.dataDir = data.Path();
        run.game.contentDir = content.Path();
        run.game.seed = 7;
        run.level = LEVEL;
        run.bot = c.bot;
        e2e::BossCutSceneWatch watch;
        watch.Attach(run);
        const bool wins = c.result == EnumGameResult::Win;
        if (wins) {
            run.screenshot = e2e::BossShotFile("fridge");
            run.shotAt = SHOT_AT;
        }
        run.maxSeconds = 300;
        const autoplay::RunResult played = autoplay::RunLevel(run);
        ASSERT_TRUE(played.failure.empty()) << played.failure;
        EXPECT_EQ(played.result, c.result) << autoplay::FormatLine(played);
        // The entrance plays before the first hit; the death scene only for a boss that died.
        EXPECT_EQ(watch.entranceScenes, 1);
        EXPECT_EQ(watch.deathScenes, wins ? 1 : 0);
    }
}

} // namespace
