/*
 * Routes log text to the module's console once InitModule has built it. Without a usable console,
 * debug lines are dropped, while warnings and errors go through the static ConsoleLog::Write.
 */
#include "framework/core/LogModule.h"

#include <string>
#include <typeinfo>

LogModule::LogModule() = default;
LogModule::~LogModule() = default;

void LogModule::InitModule() {
    _logType = EnumLogType::ToConsole;
    _consoleLog = std::make_unique<ConsoleLog>(EnumLogLevel::Debug);
}

// Null without an instance, before InitModule, or when the log type excludes the console; callers
// take null as the sign to fall back.
const ConsoleLog* LogModule::Console() {
    LogModule* self = Instance();
    if (!self || !self->_consoleLog)
        return nullptr;
    if (self->_logType != EnumLogType::ToConsole && self->_logType != EnumLogType::ToAll)
        return nullptr;
    return self->_consoleLog.get();
}

void LogModule::Debug(std::string_view log) {
    if (const ConsoleLog* console = Console())
        console->Debug(log);
}

void LogModule::Warning(std::string_view log) {
    if (const ConsoleLog* console = Console()) {
        console->Warning(log);
    } else {
        ConsoleLog::Write(EnumLogLevel::Warning, log);
    }
}

void LogModule::Error(std::string_view log) {
    if (const ConsoleLog* console = Console()) {
        console->Error(log);
    } else {
        ConsoleLog::Write(EnumLogLevel::Error, log);
    }
}

void LogModule::Error(const std::exception& exception) {
    // The reference is polymorphic, so typeid names the thrown class, in the compiler's own
    // spelling.
    Error("[" + std::string(typeid(exception).name()) + "] : " + exception.what());
}
