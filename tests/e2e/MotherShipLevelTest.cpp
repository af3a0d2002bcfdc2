// The mother ship's, the burning wind's and the shell's test levels played whole by the autoplay
// bots: a bot that fights brings each boss down, a player who does nothing loses to the two that
// attack, and their entrance and death cut-scenes play in the run.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "battle/control/BattleMessages.h"
#include "battle/control/GameControlModule.h"
#include "tests/e2e/BossLevelSupport.h"

namespace {

TEST(MotherShipLevel, TheSimpleBotBeatsTheMotherShipAndTheIdleBotLosesToIt) {
    e2e::ExpectBossLevelWonAndLost(9606, "mothership", 300);
}

TEST(MotherShipLevel, TheSimpleBotBeatsTheBurningWindAndTheIdleBotLosesToIt) {
    e2e::ExpectBossLevelWonAndLost(9703, "burningwind", 300);
}

// Hears the boss's health bar through a run.
struct HealthWatch {
    int total = 0;
    int last = 0;
    int reports = 0;
    bool listening = false;
    void Attach(autoplay::RunOptions& run) {
        run.onFrame = [this] {
            if (!listening)
                GameControlModule::AddMsgListener<BossHPChangedMessage>(this, &HealthWatch::OnHealth);
            listening = true;
        };
    }
    void OnHealth(BossHPChangedMessage* msg) {
        total = msg->TotalHP;
        last = msg->CurrentHP;
        ++reports;
    }
};

// The boss that never fights still takes the hits of a bot that shoots it, reports them and
// falls, so its level can be won.
TEST(MotherShipLevel, ALevelHoldingTheShellBossCanBeWon) {
    namespace fs = std::filesystem;
    coretest::TempDir content;
    fs::copy(coretest::ContentDir(), content.Path(), fs::copy_options::recursive);
    fs::copy_file(std::string(GAME_SOURCE_DIR) + "/tests/fixtures/LevelData/9603.json",
                  fs::path(content.Path()) / "LevelData" / "9603.json");
    coretest::TempDir data;
    autoplay::RunOptions run;
    run.game.dataDir = data.Path();
    run.game.contentDir = content.Path();
    run.game.seed = 7;
    run.level = 9603;
    run.bot = "simple";
    run.maxSeconds = 200;
    run.screenshot = e2e::BossShotFile("shell");
    run.shotAt = 8;
    HealthWatch health;
    health.Attach(run);
    const autoplay::RunResult played = autoplay::RunLevel(run);
    ASSERT_TRUE(played.failure.empty()) << played.failure;
    EXPECT_EQ(played.result, EnumGameResult::Win) << autoplay::FormatLine(played);
    EXPECT_EQ(health.total, 300) << "its row's health";
    EXPECT_LE(health.last, 0);
    EXPECT_GT(health.reports, 10) << "shot down hit by hit";
}

} // namespace
