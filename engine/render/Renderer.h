#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/render/GreyFilter.h"
#include "engine/render/RenderBatch.h"

namespace engine {

class Application;
class Camera;
class DrawContext;
class Renderable;

struct RenderStats {
    int renderables = 0;
    int drawCalls = 0;
    int quads = 0;
    int culled = 0;
};

// Draws every frame in the Render phase: the world's live renderables through the main
// camera inside the letterboxed viewport, the camera's grey filter, then the overlay
// drawers (screen-space UI) in their order. Portrait reference 1080x1920.
// Installed as a service of the application, or made on the stack and destroyed before it
// (tests), after Application::Init and AssetStore::Install (so it can register the sprite
// asset kind).
class Renderer {
public:
    // The window (or --screenshot) renderer as a service of the application.
    static Renderer& Install(Application& app);

    // Window renderer normally. With --screenshot, or headless, an offscreen software renderer
    // of the window size; headless frames are then drawn only when a screenshot wants one.
    // With --screenshot FILE the frame given by --frames (else the first) is saved as a PNG.
    explicit Renderer(Application& app);
    // Offscreen software renderer of this size drawing every frame (tests, benchmarks).
    Renderer(Application& app, int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer* Instance() { return _instance; }

    SDL_Renderer* Handle() const { return _renderer; }
    bool IsOffscreen() const { return _surface != nullptr; }
    SDL_Surface* OffscreenSurface() const { return _surface; }
    void SetDrawEveryFrame(bool draw) { _drawEveryFrame = draw; }
    bool DrawsEveryFrame() const { return _drawEveryFrame; }

    // Draws (and on a window presents) one frame now.
    void RenderFrame();
    // Sorts the live renderables into the draw list (part of RenderFrame).
    void BuildDrawList();
    const std::vector<Renderable*>& DrawList() const { return _drawOrder; }

    // Saves the picture of the given frame (counted by Render phases, from 1) to file.
    void RequestScreenshot(long long frame, std::string file);
    bool SaveScreenshot(const std::string& file);
    // A copy of the output (ARGB8888; the caller frees it).
    SDL_Surface* Capture() const;
    long long FrameNumber() const { return _frame; }

    using OverlayDrawer = std::function<void(const DrawContext&)>;
    // Drawn after the world, in canvas space (reference units, y up), lowest order first.
    int AddOverlayDrawer(int order, OverlayDrawer drawer);
    void RemoveOverlayDrawer(int id);

    const RenderStats& Stats() const { return _stats; }
    // Render-device and target resets, window size changes.
    void HandleEvent(const SDL_Event& e);

private:
    void Setup(Application& app);
    bool CreateOffscreen(int width, int height);
    void OnRenderPhase();
    void UpdateScreen();
    void DrawWorld(Camera* camera, const SDL_Rect& viewport, bool letterboxed);
    void DrawOverlays();

    struct DrawItem {
        uint64_t key;
        uint64_t sequence;
        Renderable* renderable;
    };
    struct Overlay {
        int id;
        int order;
        OverlayDrawer drawer;
        bool removed;
    };

    static inline Renderer* _instance = nullptr;
    Application* _app = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;
    bool _drawEveryFrame = true;
    long long _frame = 0;
    long long _shotFrame = 0;
    std::string _shotFile;
    std::vector<DrawItem> _items;
    std::vector<Renderable*> _drawOrder;
    std::vector<Overlay> _overlays;
    int _nextOverlayId = 1;
    bool _drawingOverlays = false;
    RenderBatch _batch;
    GreyFilter _grey;
    RenderStats _stats;
    int _phaseHandler = 0;
    int _eventHandler = 0;
};

} // namespace engine
