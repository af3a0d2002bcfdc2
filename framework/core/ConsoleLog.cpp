/*
 * Filters log lines by level, wraps them in a colour tag and passes them to the engine log call of
 * the same level. The member methods check the instance's threshold first; the static Write and
 * Format apply none.
 */
#include "framework/core/ConsoleLog.h"

#include "engine/core/Log.h"

namespace {
const char* ColourOf(EnumLogLevel level) {
    switch (level) {
    case EnumLogLevel::Warning:
        return "<color=#FFFF00FF>";
    case EnumLogLevel::Error:
        return "<color=#FF0000FF>";
    default:
        return "<color=#FFFFFFFF>";
    }
}
} // namespace

// Error with "x" gives "<color=#FF0000FF>x</color>"; the text goes in unescaped.
std::string ConsoleLog::Format(EnumLogLevel level, std::string_view log) {
    std::string line = ColourOf(level);
    line.append(log);
    line.append("</color>");
    return line;
}

void ConsoleLog::Write(EnumLogLevel level, std::string_view log) {
    const std::string line = Format(level, log);
    switch (level) {
    case EnumLogLevel::Warning:
        engine::Log::Warning(line);
        break;
    case EnumLogLevel::Error:
        engine::Log::Error(line);
        break;
    default:
        engine::Log::Debug(line);
        break;
    }
}

void ConsoleLog::Debug(std::string_view log) const {
    // With a threshold of Warning (1), Debug (0) stops here; UnLog (3) is above the three levels,
    // so nothing passes.
    if (_logLevel <= EnumLogLevel::Debug)
        Write(EnumLogLevel::Debug, log);
}

void ConsoleLog::Warning(std::string_view log) const {
    if (_logLevel <= EnumLogLevel::Warning)
        Write(EnumLogLevel::Warning, log);
}

void ConsoleLog::Error(std::string_view log) const {
    if (_logLevel <= EnumLogLevel::Error)
        Write(EnumLogLevel::Error, log);
}
