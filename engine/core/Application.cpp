/*
 * Carries the application from start to end: Init prepares folders, log, settings and window, Run
 * repeats Step until the quit is complete, and the destructor takes everything down. Step is one
 * frame, with the phase and event handlers run between the world's own passes. Quit only raises a
 * flag that the end of Step acts on, so the frame in progress is still completed. While handlers
 * run, their lists keep their size, and MergeHandlers applies the changes after the pass.
 */
#include "engine/core/Application.h"

#include <filesystem>
#include <string>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"

namespace engine {

Application* Application::_instance = nullptr;

Application::Application(AppOptions options)
    : _options(std::move(options)), _headless(_options.headless), _world(std::make_unique<World>()) {
    _instance = this;
}

Application::~Application() {
    _world->DestroyAllObjects();
    DestroyServices();
    // The world object outlives the services, so a service's destructor can still call GetWorld().
    _world.reset();
    if (_window) SDL_DestroyWindow(_window);
    if (_sdlStarted) SDL_Quit();
    Log::OpenFile("");
    if (_instance == this) _instance = nullptr;
}

void* Application::FindService(const void* key) const {
    for (const ServiceSlot& slot : _services)
        if (slot.key == key) return slot.object.get();
    return nullptr;
}

void Application::RemoveService(const void* key) {
    for (size_t i = 0; i < _services.size(); ++i) {
        if (_services[i].key != key) continue;
        // Off the list before it goes, so its destructor sees the list without it.
        ServiceBox gone = std::move(_services[i].object);
        _services.erase(_services.begin() + static_cast<std::ptrdiff_t>(i));
        gone.reset();
        return;
    }
}

void Application::DestroyServices() {
    // Taking the last slot each time gives the reverse order of adding. The slot is popped before
    // its object is deleted, so the destructor cannot find its own service, and a service added
    // during the teardown is still picked up by the loop.
    while (!_services.empty()) {
        ServiceBox gone = std::move(_services.back().object);
        _services.pop_back();
        gone.reset();
    }
}

bool Application::Init() {
    namespace fs = std::filesystem;
    Time::Reset();
    Random::Global().Seed(_options.seed);
    Paths::SetContentDir(_options.contentDir.empty() ? Paths::FindContentDir() : _options.contentDir);
    Paths::SetDataDir(_options.dataDir.empty() ? Paths::DefaultDataDir() : _options.dataDir);
    std::error_code ec;
    // The folder has to exist before the log file in it can be opened. A folder already there sets
    // no error. A missing folder ends the start, while a log file that does not open is only a
    // warning.
    fs::create_directories(Paths::DataDir(), ec);
    if (ec) {
        Log::Error("cannot create data folder " + Paths::DataDir() + ": " + ec.message());
        return false;
    }
    if (!Log::OpenFile(Paths::InData("game.log"))) Log::Warning("cannot open log file in " + Paths::DataDir());

    Settings::Clear();
    for (auto& [k, v] : _options.settings) Settings::Override(k, v);
    if (Status settings = Settings::Load(Paths::InContent("settings.json")); !settings) {
        Log::Error(settings.Error().Text());
        return false;
    }

    if (!_headless) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Warning(std::string("no display, running headless: ") + SDL_GetError());
            _headless = true;
        } else {
            // Kept apart from _headless: when SDL starts but the window fails, the application
            // runs headless, yet events are still polled and SDL_Quit is still owed.
            _sdlStarted = true;
            int w = Settings::GetInt("window.width", 540), h = Settings::GetInt("window.height", 960);
            _window = SDL_CreateWindow(Settings::GetString("window.title", "Pelgrams").c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
            if (!_window) {
                Log::Warning(std::string("cannot open a window, running headless: ") + SDL_GetError());
                _headless = true;
            }
        }
    }
    // The first Step measures its real time from here, so the time spent in Init is not counted as
    // part of a frame.
    _lastCounter = SDL_GetPerformanceCounter();
    return true;
}

// Both kinds of handler draw ids from one counter, so an id names one handler across both lists
// and RemoveHandler needs no kind. A handler added during a pass waits in the second list, since
// growing the list being walked could move its elements under the loop.
int Application::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    int id = _nextHandlerId++;
    (_runningHandlers ? _addedPhaseHandlers : _phaseHandlers).push_back({id, phase, std::move(handler)});
    return id;
}

int Application::AddEventHandler(std::function<void(const SDL_Event&)> handler) {
    int id = _nextHandlerId++;
    (_runningHandlers ? _addedEventHandlers : _eventHandlers).push_back({id, std::move(handler)});
    return id;
}

void Application::RemoveHandler(int id) {
    // Ids start at 1 and 0 marks removed handlers, so a caller may pass 0 for a handler it never
    // added.
    if (id <= 0) return;
    auto removePhase = [id](PhaseHandler& h) { return h.id == id; };
    auto removeEvent = [id](EventHandler& h) { return h.id == id; };
    // A handler still waiting to be merged is not being walked and can be erased at once, even
    // during a pass.
    std::erase_if(_addedPhaseHandlers, removePhase);
    std::erase_if(_addedEventHandlers, removeEvent);
    if (!_runningHandlers) {
        std::erase_if(_phaseHandlers, removePhase);
        std::erase_if(_eventHandlers, removeEvent);
        return;
    }
    // A running handler may be the one removed: it stays in place until the pass is over.
    for (auto& h : _phaseHandlers)
        if (h.id == id) h.id = 0;
    for (auto& h : _eventHandlers)
        if (h.id == id) h.id = 0;
}

// Must run with no pass under way, as it erases and appends in the lists the passes walk. New
// handlers go to the back, so handlers of one phase run in the order they were added.
void Application::MergeHandlers() {
    std::erase_if(_phaseHandlers, [](const PhaseHandler& h) { return h.id == 0; });
    std::erase_if(_eventHandlers, [](const EventHandler& h) { return h.id == 0; });
    for (auto& h : _addedPhaseHandlers) _phaseHandlers.push_back(std::move(h));
    for (auto& h : _addedEventHandlers) _eventHandlers.push_back(std::move(h));
    _addedPhaseHandlers.clear();
    _addedEventHandlers.clear();
}

void Application::RunPhase(FramePhase phase) {
    _runningHandlers = true;
    for (auto& h : _phaseHandlers) {
        if (h.id == 0 || h.phase != phase) continue;
        // An exception ends only the handler that threw it. Letting it out would also leave
        // _runningHandlers set, and later additions would then wait for a merge.
        try {
            h.fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("exception in frame phase: ") + e.what());
        } catch (...) {
            Log::Error("exception in frame phase");
        }
    }
    _runningHandlers = false;
    MergeHandlers();
}

void Application::SendPause(bool paused) { _world->BroadcastPause(paused); }

void Application::SendFocus(bool focused) { _world->BroadcastFocus(focused); }

void Application::PumpEvents() {
    if (!_sdlStarted) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: Quit(0); break;
        case SDL_APP_WILLENTERBACKGROUND: SendPause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SendPause(false); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SendFocus(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SendFocus(false);
            break;
        default: break;
        }
        // Each event is a pass of its own, so a handler added while one event is handled already
        // receives the next one in the queue.
        _runningHandlers = true;
        for (auto& h : _eventHandlers) {
            if (h.id == 0) continue;
            try {
                h.fn(e);
            } catch (const std::exception& ex) {
                Log::Error(std::string("exception in event handler: ") + ex.what());
            } catch (...) {
                Log::Error("exception in event handler");
            }
        }
        _runningHandlers = false;
        MergeHandlers();
    }
}

void Application::Step() {
    if (_hasQuit) return;
    double real = Time::FIXED_STEP;
    // Headless, real time equals the fixed step. With a window it is the time since the previous
    // Step, while the game step passed to Advance stays fixed.
    if (!_headless) {
        unsigned long long now = SDL_GetPerformanceCounter();
        real = static_cast<double>(now - _lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
        _lastCounter = now;
    }
    Time::Advance(Time::FIXED_STEP, real);

    MainThreadQueue::Drain();
    _world->RunPendingSceneLoad();
    PumpEvents();
    RunPhase(FramePhase::Input);
    _world->RunStarts();
    _world->RunUpdates();
    RoutineHost::StepAll(RoutinePhase::Frame);
    RunPhase(FramePhase::Tweens);
    _world->RunLateUpdates();
    RunPhase(FramePhase::PhysicsEvents);
    _world->RunDestroys();
    RunPhase(FramePhase::Render);
    RoutineHost::StepAll(RoutinePhase::EndOfFrame);
    RunPhase(FramePhase::EndOfFrame);
    // Picks up destroys requested since the earlier call, by render or end-of-frame work, so they
    // do not wait for the next frame.
    _world->RunDestroys();

    ++_framesRun;
    // With a limit of 3, the third Step asks for the quit and finishes it just below. A negative
    // limit never matches.
    if (_options.frames >= 0 && _framesRun >= _options.frames && !_quitRequested) Quit(0);
    if (_quitRequested) FinishQuit();
}

void Application::RunFrames(long long count) {
    for (long long i = 0; i < count && !_hasQuit; ++i) Step();
}

void Application::Quit(int exitCode) {
    // The first call decides: a later Quit cannot replace its exit code, though SetExitCode still
    // can.
    if (_quitRequested) return;
    _quitRequested = true;
    _exitCode = exitCode;
}

void Application::FinishQuit() {
    if (_hasQuit) return;
    // As a phone does before it ends an app, so the save is written.
    SendPause(true);
    _world->BroadcastQuit();
    _hasQuit = true;
}

int Application::Run() {
    // Step checks the limit only after a frame has run, so a limit of 0 has to end here, before
    // the first one.
    if (_options.frames == 0) {
        Quit(0);
        FinishQuit();
    }
    while (!_hasQuit) {
        unsigned long long start = SDL_GetPerformanceCounter();
        Step();
        if (!_headless && !_hasQuit) {
            int fps = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 60;
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
            // At 60 fps a frame that took 5 ms leaves about 11.67 ms, and the cast cuts the delay
            // to 11. A remainder of 1 ms or less is not slept.
            double wait = 1.0 / fps - spent;
            if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        }
    }
    return _exitCode;
}

} // namespace engine
