/*
 * Checks which log calls get through with and without an initialised LogModule, and that a message
 * is wrapped in the color tag of its level. The output is read back from captured lines and from a
 * log file on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "LogLines.h"
#include "framework/core/LogModule.h"
#include "support/LogCapture.h"

namespace {

TEST(LogModule, DebugIsDroppedUntilTheModuleIsInitialised) {
    LogLines log;
    LogModule::Debug("before any module");
    LogModule module;
    LogModule::Debug("before init");
    module.InitModule();
    LogModule::Debug("abc");
    // Three calls but one line: constructing the module is not enough, InitModule has to run as
    // well.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].first, engine::LogLevel::Debug);
    EXPECT_EQ(log.Lines()[0].second, "<color=#FFFFFFFF>abc</color>");
}

TEST(LogModule, WarningsAndErrorsReachTheConsoleAndTheLogFile) {
    // The process id keeps test processes that run at the same time from sharing a file.
    const auto file =
        std::filesystem::temp_directory_path() / ("log-module-" + std::to_string(::getpid()) + ".log");
    ASSERT_TRUE(engine::Log::OpenFile(file.string()));
    testsupport::ExpectErrors log({"no module yet", "careful", "broken", "] : thrown"});
    LogModule::Error("no module yet");
    {
        LogModule module;
        module.InitModule();
        LogModule::Warning("careful");
        LogModule::Error("broken");
        LogModule::Error(std::runtime_error("thrown"));
    }
    engine::Log::OpenFile("");
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "no module yet"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "<color=#FFFF00FF>careful</color>"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "<color=#FF0000FF>broken</color>"));
    // Only the tail is compared, as the exception overload puts a prefix ending in "]" before the
    // message.
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "] : thrown"));
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::filesystem::remove(file);
    EXPECT_NE(text.str().find("[warning] <color=#FFFF00FF>careful"), std::string::npos);
    EXPECT_NE(text.str().find("[error] <color=#FF0000FF>broken"), std::string::npos);
}

} // namespace
