// The crab's test level played whole by the autoplay bots: a bot that fights wins it, a player
// who does nothing is rammed down, and the crab's entrance and death cut-scenes play in the run.
#include <gtest/gtest.h>

#include "tests/e2e/BossLevelSupport.h"

namespace {

TEST(MrCrabLevel, TheSimpleBotBeatsTheCrabAndTheIdleBotLosesToIt) {
    e2e::ExpectBossLevelWonAndLost(9303, "crab", 300);
}

} // namespace
