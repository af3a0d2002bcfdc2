// The jumping kicker's test level played whole by the autoplay bots: a bot that fights brings it
// down through its kicks and summons, a player who does nothing is kicked to defeat, and its
// entrance and death cut-scenes play in the run.
#include <gtest/gtest.h>

#include "tests/e2e/BossLevelSupport.h"

namespace {

TEST(KickerBossLevel, TheSimpleBotBeatsTheKickerAndTheIdleBotLosesToIt) {
    e2e::ExpectBossLevelWonAndLost(9406, "kicker", 300);
}

} // namespace
