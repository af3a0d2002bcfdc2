/*
 * Sends each message at or above a minimum level to the console, an optional file and registered
 * callbacks. One shared state holds the settings, and its mutex guards every access to them.
 * Console and file output happen under that lock, while the callbacks run after it is released, on
 * a copy of their list.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;
    FILE* file = nullptr;
    bool console = true;
    LogLevel minimum = LogLevel::Debug;
    int nextSinkId = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};
// Built on first use, so a static initialiser in another file can already log.
LogState& State() {
    static LogState state;
    return state;
}
} // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::vector<std::pair<int, Sink>> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (level < s.minimum) return;
        if (s.console) {
            FILE* out = level >= LogLevel::Warning ? stderr : stdout;
            std::fprintf(out, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
        }
        if (s.file) {
            std::fprintf(s.file, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
            std::fflush(s.file);
        }
        if (s.sinks.empty()) return;
        // The copy lets a sink log, or add and remove sinks, without locking the mutex twice. A
        // sink removed meanwhile by another thread may still get this message.
        sinks = s.sinks;
    }
    for (auto& [id, sink] : sinks) sink(level, message);
}

bool Log::OpenFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The old file is closed before the new one is tried, so a failed open leaves file output off.
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "ab");
    return s.file != nullptr;
}

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up from 1 and are not handed out again, so removing one twice does nothing.
    int id = s.nextSinkId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](auto& p) { return p.first == id; });
}

} // namespace engine
