#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "battle/control/GameControlModule.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/services/MemoryAnalyticsSink.h"
#include "flow/GameStateModule.h"
#include "flow/states/HomeState.h"
#include "services/TrackHelper.h"

namespace e2e {

// The whole game, headless, from the boot scene, as app::RunGame starts it, but driven frame by
// frame. Analytics go to memory instead of the data folder. Everything the game made goes with
// the application.
class GameSession {
public:
    GameSession(const std::string& dataDir, const std::string& contentDir) {
        engine::AppOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.contentDir = contentDir;
        _app = std::make_unique<engine::Application>(options);
        _initialized = _app->Init();
        if (!_initialized)
            return;
        _sink = std::make_shared<engine::MemoryAnalyticsSink>();
        TrackHelper::UseSink(_sink);
        app::StartGame(*_app);
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    bool Initialized() const { return _initialized; }
    engine::Application& App() { return *_app; }
    const engine::MemoryAnalyticsSink& Analytics() const { return *_sink; }

    void Step() { _app->Step(); }
    // Steps until the condition holds after a frame, or the app has quit; true when it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !_app->HasQuit(); ++i) {
            _app->Step();
            if (done())
                return true;
        }
        return false;
    }

    // Boots to the home state and lets its pages finish loading; false when it never got there.
    bool BootToHome(int maxFrames = 600) {
        if (!StepUntil([] { return GameStateModule::IsState<HomeState>(); }, maxFrames))
            return false;
        RunFrames(PAGE_LOAD_FRAMES);
        return true;
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            _app->Step();
    }
    // Frames enough for an addressed page to load and show.
    static constexpr int PAGE_LOAD_FRAMES = 5;

    // Starts the saved level, as the equipment screen's start button does.
    static void EnterCurrentLevel() { GameControlModule::EnterLevel(GameControlModule::GetCurrenLevel()); }
    // Ends the battle as the wave module does once the level's end wave is over: from here on
    // the wave module reports the end wave finished, for the rest of the session.
    void WinBattle() {
        if (!_endWaveOver)
            _endWaveOver = std::make_unique<EndWaveOver>();
        GameControlModule::GameEnd(EnumGameResult::Win);
    }

private:
    // Stands in for the wave module while alive.
    class EndWaveOver : public SpawnEnemyModule {
    protected:
        bool EndWaveFinished() const override { return true; }
    };

    std::shared_ptr<engine::MemoryAnalyticsSink> _sink;
    std::unique_ptr<engine::Application> _app;
    bool _initialized = false;
    // Goes before the application and its modules.
    std::unique_ptr<EndWaveOver> _endWaveOver;
};

} // namespace e2e
