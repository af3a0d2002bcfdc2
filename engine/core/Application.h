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

// Owns the window (or none, headless) and the world, and runs frames at a fixed 1/60 s step.
// Headless time is virtual: every frame is exactly one step of game and real time.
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

    int AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    int AddEventHandler(std::function<void(const SDL_Event&)> handler);
    void RemoveHandler(int id);

private:
    void PumpEvents();
    void RunPhase(FramePhase phase);
    void FinishQuit();

    static Application* _instance;
    AppOptions _options;
    bool _headless;
    std::unique_ptr<World> _world;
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
