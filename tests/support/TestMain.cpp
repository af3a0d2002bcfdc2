#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Keep test output readable: only warnings and errors reach the console.
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    engine::Log::SetConsoleEnabled(std::getenv("GAME_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
