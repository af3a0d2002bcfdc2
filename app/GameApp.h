#pragma once
#include "engine/core/AppOptions.h"

namespace engine {
class Application;
}

namespace app {

// Installs the engine services and the scenes into an initialised application and loads the
// boot scene. Everything the game makes from then on (module centres, analytics) is owned by
// the application and goes with it, in reverse order of making.
void StartGame(engine::Application& application);

// Sets up the boot and main scenes and runs the game until it closes; returns the exit code.
int RunGame(const engine::AppOptions& options);

} // namespace app
