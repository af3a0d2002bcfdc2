// The pad warden's test level played whole by the autoplay bots: a bot that fights wins it, a
// player who does nothing loses it, and both see the entrance cut-scene.
#include <gtest/gtest.h>

#include "tests/e2e/BossLevelSupport.h"

namespace {

TEST(PadBossLevel, TheSimpleBotBeatsThePadWardenAndTheIdleBotLosesToIt) {
    e2e::ExpectBossLevelWonAndLost(9506, "padwarden", 300);
}

} // namespace
