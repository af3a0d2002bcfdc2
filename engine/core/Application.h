#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/AppOptions.h"
#include "engine/core/World.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

// Points in a frame where engine facilities plug in their work, in frame order:
// Input → (frame updates) → (stepped routines) → Tweens → (late updates) → PhysicsEvents →
// (deferred destroys) → Render → EndOfFrame.
enum class FramePhase { Input, Tweens, PhysicsEvents, Render, EndOfFrame };

// Owns the window (or none, headless), the world and the services, and runs frames at a fixed
// 1/60 s step. Headless time is virtual: every frame is exactly one step of game and real time.
//
// Services (asset store, renderer, input, UI, tweens, audio, collision, the game's module
// centres, ...) are added by their owner in the order they need each other. When the
// application goes, the scene objects are destroyed first (a collider or audio source leaving
// still finds its service), then the services in reverse order of adding, then the window.
class Application {
public:
    explicit Application(AppOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Instance() { return _instance; }

    // Folders, settings, log file, seed and (unless headless) the window. False on failure.
    bool Init();
    // Runs frames until closed; returns the exit code.
    int Run();
    void Step();
    void RunFrames(long long count);
    // Closes as a window would: at the end of this frame, pause, then quit.
    void Quit(int exitCode = 0);
    bool QuitRequested() const { return _quitRequested; }
    bool HasQuit() const { return _hasQuit; }
    void SetExitCode(int code) { _exitCode = code; }
    int ExitCode() const { return _exitCode; }

    // What the platform reports; tests call them directly.
    void SendPause(bool paused);
    void SendFocus(bool focused);

    bool IsHeadless() const { return _headless; }
    const AppOptions& Options() const { return _options; }
    World& GetWorld() { return *_world; }
    SDL_Window* Window() const { return _window; }

    // Adding a service of a type already added destroys the earlier one first.
    template <class T> T& AddService(std::unique_ptr<T> service) {
        RemoveService<T>();
        T& added = *service;
        _services.push_back(ServiceSlot{ServiceKey<T>(), ServiceBox(service.release(), &DeleteService<T>)});
        return added;
    }
    // The service of the type, or null. A search: services hand out their own Instance().
    template <class T> T* Service() const { return static_cast<T*>(FindService(ServiceKey<T>())); }
    // Destroys the service of the type now, if there is one.
    template <class T> void RemoveService() { RemoveService(ServiceKey<T>()); }
    size_t ServiceCount() const { return _services.size(); }

    int AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    int AddEventHandler(std::function<void(const SDL_Event&)> handler);
    void RemoveHandler(int id);

private:
    using ServiceBox = std::unique_ptr<void, void (*)(void*)>;
    struct ServiceSlot {
        const void* key;
        ServiceBox object;
    };
    template <class T> static const void* ServiceKey() {
        static const char key = 0;
        return &key;
    }
    template <class T> static void DeleteService(void* service) { delete static_cast<T*>(service); }
    void* FindService(const void* key) const;
    void RemoveService(const void* key);
    void DestroyServices();

    void PumpEvents();
    void RunPhase(FramePhase phase);
    void FinishQuit();

    static Application* _instance;
    AppOptions _options;
    bool _headless;
    std::unique_ptr<World> _world;
    std::vector<ServiceSlot> _services;
    SDL_Window* _window = nullptr;
    bool _sdlStarted = false;
    bool _quitRequested = false;
    bool _hasQuit = false;
    int _exitCode = 0;
    long long _framesRun = 0;
    unsigned long long _lastCounter = 0;

    struct PhaseHandler {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    struct EventHandler {
        int id;
        std::function<void(const SDL_Event&)> fn;
    };
    std::vector<PhaseHandler> _phaseHandlers;
    std::vector<EventHandler> _eventHandlers;
    // Handlers added while handlers run join afterwards; removed ones get id 0 until then.
    std::vector<PhaseHandler> _addedPhaseHandlers;
    std::vector<EventHandler> _addedEventHandlers;
    bool _runningHandlers = false;
    void MergeHandlers();
    int _nextHandlerId = 1;
};

} // namespace engine
