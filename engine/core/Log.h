#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info, Warning, Error };

// Process-wide log: console plus an optional UTF-8 file; tests add capture sinks.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Opens (appending) the log file; an empty path closes it.
    static bool OpenFile(const std::string& path);
    static void SetConsoleEnabled(bool enabled);
    static void SetMinimumLevel(LogLevel level);
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static const char* LevelName(LogLevel level);
};

} // namespace engine
