#pragma once

// The lowest level a writer shows; UnLog shows nothing.
enum class EnumLogLevel { Debug = 0, Warning = 1, Error = 2, UnLog = 3 };
