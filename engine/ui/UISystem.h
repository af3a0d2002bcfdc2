#pragma once
#include <memory>

namespace engine {

class Application;
class DrawContext;
class EventSystem;
class Renderer;

// The UI toolkit's hook-up: registers the UI components by type name and the UI clip
// properties, makes the event system (Input phase; install after the input service so it runs
// after it) and draws the canvases in the renderer's overlay, after the world, lowest sorting
// order first. Install after Application::Init and after making the Renderer and Input.
class UISystem {
public:
    static constexpr int OVERLAY_ORDER = 0;

    // A service of the application, replacing an earlier install.
    static UISystem& Install(Application& app);
    // Removes it from its application before the application goes (tests).
    static void Uninstall();
    static UISystem* Instance() { return _instance; }
    // Component types for object templates (done by Install too).
    static void RegisterComponents();

    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    EventSystem& Events() { return *_events; }
    // Draws into the renderer's overlay from now on (Install does it for the current renderer).
    void AttachRenderer(Renderer& renderer);
    void DetachRenderer();
    // Lays out and draws every canvas (the overlay drawer).
    void Draw(const DrawContext& ctx);

private:
    explicit UISystem(Application& app);

    static inline UISystem* _instance = nullptr;
    Application* _app;
    std::unique_ptr<EventSystem> _events;
    Renderer* _renderer = nullptr;
    int _overlay = 0;
};

} // namespace engine
