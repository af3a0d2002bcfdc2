#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "support/LogListener.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The console stays quiet unless GAME_TEST_LOG is set; an unexpected warning or error still
    // fails its test, with the line in the failure message.
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    engine::Log::SetConsoleEnabled(std::getenv("GAME_TEST_LOG") != nullptr);
    testsupport::InstallLogListener();
    return RUN_ALL_TESTS();
}
