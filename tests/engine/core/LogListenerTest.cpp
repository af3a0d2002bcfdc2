#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "support/LogCapture.h"

namespace {

// The listener installed by the test main is what these check: an undeclared warning or error
// fails the running test, a declared one does not, and lower levels never do.
TEST(LogListener, AnUndeclaredWarningOrErrorFailsTheRunningTest) {
    EXPECT_NONFATAL_FAILURE(engine::Log::Error("the reactor is on fire"),
                            "unexpected log line (declare it with testsupport::ExpectErrors): [error] "
                            "the reactor is on fire");
    EXPECT_NONFATAL_FAILURE(engine::Log::Warning("low fuel"), "[warning] low fuel");
}

TEST(LogListener, ADeclaredLineOrAQuietLevelPasses) {
    {
        testsupport::ExpectErrors expected{"on fire"};
        engine::Log::Error("the reactor is on fire");
        EXPECT_TRUE(expected.HasError({"reactor", "fire"}));
        // A scope with pieces expects only the lines holding one of them.
        EXPECT_NONFATAL_FAILURE(engine::Log::Error("the coolant leaks"), "the coolant leaks");
    }
    {
        testsupport::ExpectErrors anything;
        engine::Log::Warning("whatever it says");
    }
    engine::Log::Info("an info line never fails a test");
    // Once the scope has ended the same line fails again.
    EXPECT_NONFATAL_FAILURE(engine::Log::Error("the reactor is on fire"), "the reactor is on fire");
}

#if ENGINE_ASSERTS_ENABLED
TEST(LogListener, AFailedAssertionFailsTheTestAndTheCallGoesOn) {
    EXPECT_NONFATAL_FAILURE(ENGINE_ASSERT(1 + 1 == 3, "arithmetic is broken"),
                            "assertion failed: arithmetic is broken");
}
#endif

} // namespace
