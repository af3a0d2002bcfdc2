#pragma once

// Where log lines go; the values are the module's own.
enum class EnumLogType { ToFile = 0, ToConsole = 1, ToAll = 2 };
