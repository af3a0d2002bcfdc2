#pragma once
#include "engine/core/AppOptions.h"

namespace app {

// Sets up the boot and main scenes and runs the game until it closes; returns the exit code.
int RunGame(const engine::AppOptions& options);

} // namespace app
