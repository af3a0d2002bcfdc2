#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/DamageResult.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/services/MemoryAnalyticsSink.h"
#include "flow/GameStateModule.h"
#include "flow/ScreenDirectory.h"
#include "flow/states/HomeState.h"
#include "services/TrackHelper.h"

namespace autoplay {

// The whole game, headless, from the boot scene, as app::RunGame starts it, but driven frame by
// frame. Analytics go to memory instead of the data folder. Everything the game made goes with
// the application.
class GameSession {
public:
    GameSession(const std::string& dataDir, const std::string& contentDir, uint64_t seed = 1)
        : GameSession(Options(dataDir, contentDir, seed)) {}
    // The game's own options; it always runs headless.
    explicit GameSession(engine::AppOptions options) {
        options.headless = true;
        _app = std::make_unique<engine::Application>(options);
        _initialized = _app->Init();
        if (!_initialized)
            return;
        _sink = std::make_shared<engine::MemoryAnalyticsSink>();
        TrackHelper::UseSink(_sink);
        app::StartGame(*_app);
    }
    static engine::AppOptions Options(const std::string& dataDir, const std::string& contentDir, uint64_t seed) {
        engine::AppOptions options;
        options.dataDir = dataDir;
        options.contentDir = contentDir;
        options.seed = seed;
        return options;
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
    // Boots to home and puts away what a first start shows over it (the opening story and the
    // notice), as the player does.
    bool BootToPlayableHome(int maxFrames = 600) {
        if (!BootToHome(maxFrames))
            return false;
        ScreenDirectory::Close("StoryUI");
        ScreenDirectory::Close("DevelopingUI");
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
    // Wins the battle as a player would, only faster: from the start of the battle every living
    // enemy dies the frame it is seen, until the level's end wave is over and the battle is
    // judged. False when that did not come within maxFrames.
    bool WinBattle(int maxFrames = 600 * 60) {
        std::vector<BaseRole*> enemies;
        return StepUntil(
            [&] {
                SpawnEnemyModule::GetAliveEnemies(enemies);
                for (BaseRole* enemy : enemies)
                    if (const BattleObjectInfo* info = enemy->PropertyInfo(); info && !enemy->IsDead())
                        enemy->GetDamage(DamageResult::DamageOverTime(info->HealthPoint(), info->HealthPoint()));
                return GameControlModule::GetGameResult() == EnumGameResult::Win;
            },
            maxFrames);
    }

private:
    std::shared_ptr<engine::MemoryAnalyticsSink> _sink;
    std::unique_ptr<engine::Application> _app;
    bool _initialized = false;
};

} // namespace autoplay
