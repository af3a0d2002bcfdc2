#pragma once

namespace engine {
class Application;
} // namespace engine

namespace app {

// Adds the engine facilities the game runs on to the application, in the order they need each
// other: asset store, renderer, input, UI, tweens, audio, collision, and the component and
// asset kinds they bring. The application destroys them in reverse order when it goes.
void InstallEngineServices(engine::Application& application);

} // namespace app
