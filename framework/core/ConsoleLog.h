#pragma once
#include <string>
#include <string_view>

#include "framework/core/EnumLogLevel.h"

// Writes lines to the engine's log (console and log file), coloured by level.
class ConsoleLog {
public:
    explicit ConsoleLog(EnumLogLevel logLevel) : _logLevel(logLevel) {}

    void Debug(std::string_view log) const;
    void Warning(std::string_view log) const;
    void Error(std::string_view log) const;

    // The line as written: the level's colour tag around the text.
    static std::string Format(EnumLogLevel level, std::string_view log);
    static void Write(EnumLogLevel level, std::string_view log);

private:
    EnumLogLevel _logLevel;
};
