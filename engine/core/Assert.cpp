/*
 * Logs a failed assertion, then passes it to the installed handler or aborts when there is none.
 */
#include "engine/core/Assert.h"

#include <atomic>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Atomic, so one thread can replace the handler while another is failing an assertion.
std::atomic<AssertHandler> g_handler{nullptr};
} // namespace

void AssertFailed(std::string_view message, const char* file, int line) {
    Log::Error("assertion failed: " + std::string(message) + " (" + file + ":" + std::to_string(line) + ")");
    if (AssertHandler handler = g_handler.load())
        handler(message, file, line);
    else
        std::abort();
}

void SetAssertHandler(AssertHandler handler) { g_handler.store(handler); }

} // namespace engine
