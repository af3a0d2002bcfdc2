#pragma once
#include <string_view>

// ENGINE_ASSERT(condition, message) marks a call the engine does not support (a null argument,
// a call at the wrong time, an index out of range). In debug and sanitizer builds a failed
// assertion logs "assertion failed: <message> (<file>:<line>)" as an error and runs the assert
// handler (by default: abort); in release builds it costs nothing and the call goes on to its
// quiet fallback, so a player never meets it.
#if defined(GAME_DEBUG) || defined(GAME_ASSERTS)
#define ENGINE_ASSERTS_ENABLED 1
#define ENGINE_ASSERT(condition, message)                                                                    \
    ((condition) ? static_cast<void>(0) : ::engine::AssertFailed(message, __FILE__, __LINE__))
#else
#define ENGINE_ASSERTS_ENABLED 0
#define ENGINE_ASSERT(condition, message) static_cast<void>(sizeof((condition) ? 1 : 0))
#endif

namespace engine {

using AssertHandler = void (*)(std::string_view message, const char* file, int line);

// Logs the failure and calls the handler.
void AssertFailed(std::string_view message, const char* file, int line);
// Replaces the handler; null restores the default, which aborts. Tests install one that lets
// the log line fail the running test instead.
void SetAssertHandler(AssertHandler handler);

} // namespace engine
