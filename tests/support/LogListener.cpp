#include "support/LogListener.h"

#include <cstdio>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "support/LogCapture.h"

namespace testsupport {
namespace {

void OnLine(engine::LogLevel level, std::string_view text) {
    if (level < engine::LogLevel::Warning || ExpectErrors::AnyExpects(text))
        return;
    const std::string line = std::string("[") + engine::Log::LevelName(level) + "] " + std::string(text);
    if (::testing::UnitTest::GetInstance()->current_test_info() == nullptr) {
        // Outside a test (static set-up, between tests): nothing to fail, so say it loudly.
        std::fprintf(stderr, "unexpected log line outside a test: %s\n", line.c_str());
        return;
    }
    ADD_FAILURE() << "unexpected log line (declare it with testsupport::ExpectErrors): " << line;
}

// The log line written by AssertFailed is what fails the test; the call then goes on to its
// release-build fallback, as it would for a player.
void KeepGoing(std::string_view, const char*, int) {}

} // namespace

void InstallLogListener() {
    static const int sink = engine::Log::AddSink(OnLine);
    (void)sink;
    engine::SetAssertHandler(KeepGoing);
}

} // namespace testsupport
