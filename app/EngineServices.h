#pragma once
#include <memory>

namespace engine {
class Application;
class Renderer;
class Input;
} // namespace engine

namespace app {

// The engine facilities the game runs on, installed into one application and removed, in
// reverse order, before it goes: asset store, renderer, input, tweens, audio, collision and the
// component and asset kinds they bring.
class EngineServices {
public:
    explicit EngineServices(engine::Application& application);
    ~EngineServices();
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;

private:
    std::unique_ptr<engine::Renderer> _renderer;
    std::unique_ptr<engine::Input> _input;
};

} // namespace app
