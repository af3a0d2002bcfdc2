#pragma once
#include <exception>
#include <memory>
#include <string_view>

#include "framework/core/BaseModule.h"
#include "framework/core/ConsoleLog.h"
#include "framework/core/EnumLogType.h"
#include "framework/core/SingletonDispatcher.h"

// The game's logging front. Debug lines are a development aid and are shown once the module
// is initialised; warnings and errors always reach the console and the log file, so the
// game's clear errors are never silent.
class LogModule : public SingletonModule<LogModule> {
public:
    GAME_TYPE_KEY(LogModule);
    LogModule();
    ~LogModule() override;

    void InitModule() override;

    static void Debug(std::string_view log);
    static void Warning(std::string_view log);
    static void Error(std::string_view log);
    static void Error(const std::exception& exception);

private:
    static const ConsoleLog* Console();

    EnumLogType _logType = EnumLogType::ToAll;
    std::unique_ptr<ConsoleLog> _consoleLog;
};
