// Each boss's test level played whole by the autoplay bots: a bot that fights wins it, a player
// who does nothing loses it, and the boss's entrance and death cut-scenes play in the run.
#include <gtest/gtest.h>

#include "tests/e2e/BossLevelSupport.h"

namespace {

TEST(BossLevel, TheSimpleBotBeatsTheTwinsAndTheIdleBotLosesToThem) {
    e2e::ExpectBossLevelWonAndLost(9211, "twin", 400);
}

// Either way the fight ends: no feeding round may hold it.
TEST(BossLevel, TheSimpleBotBeatsTheFridgeBossAndTheIdleBotLosesToIt) {
    e2e::ExpectBossLevelWonAndLost(9403, "fridge", 300);
}

TEST(BossLevel, TheSimpleBotBeatsTheWingedBossAndTheIdleBotLosesToIt) {
    e2e::ExpectBossLevelWonAndLost(9291, "winged", 400);
}

} // namespace
