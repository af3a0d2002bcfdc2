// The saucer's test level played whole by the autoplay bots: a bot that fights brings it down
// through all three stages, a player who does nothing loses to it, and its entrance and death
// cut-scenes play in the run.
#include <gtest/gtest.h>

#include "tests/e2e/BossLevelSupport.h"

namespace {

TEST(UFOLevel, TheSimpleBotBeatsTheSaucerAndTheIdleBotLosesToIt) {
    e2e::ExpectBossLevelWonAndLost(9306, "ufo", 300);
}

} // namespace
