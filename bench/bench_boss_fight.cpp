// The boss fights of the game, each on its test level (tests/fixtures/LevelData) in the real game,
// headless: the craft stands still and its legs fire on their own, kept alive so the fight runs
// through every stage of the boss to its death, with its summons, pads and shots. Every frame is
// timed; per boss the mean and the worst frame, and the most projectiles and enemies at once.
// Target: the heaviest fight (most projectiles and summons) under 1 ms a frame on one core. The
// worst frame holds the one-off loads of the fight (its cut-scenes' first showing); "p99_ms" leaves
// those out.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/BenchFolder.h"
#include "support/EnterLevel.h"
#include "support/HeadlessGame.h"

#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/PlayerModule.h"
#include "battle/world/BulletModule.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "services/TrackHelper.h"

namespace {

// Two minutes of battle at most: every boss's fight is over well before.
constexpr int FIGHT_FRAMES = 7200;
constexpr int UNHURT = 1000000;

using Clock = std::chrono::steady_clock;

struct Fight {
    double meanMs = 0, peakMs = 0, p99Ms = 0, seconds = 0;
    size_t peakProjectiles = 0, peakEnemies = 0;
    bool won = false;
};

class BossBattle {
public:
    explicit BossBattle(int level) : _level(level) {}
    ~BossBattle() {
        app.reset();
        TrackHelper::Shutdown();
    }

    bool Start(benchmark::State& state) {
        _folder.CopyRealContent();
        const std::string file = std::to_string(_level) + ".json";
        std::filesystem::copy_file(std::string(GAME_SOURCE_DIR) + "/tests/fixtures/LevelData/" + file,
                                   std::filesystem::path(_folder.ContentDir()) / "LevelData" / file,
                                   std::filesystem::copy_options::overwrite_existing);
        app = benchsupport::StartHeadlessGame(_folder.DataDir(), _folder.ContentDir());
        if (!app)
            return Fail(state, "the application did not start");
        if (const std::string why = benchsupport::EnterLevelFromBoot(*app, _level); !why.empty())
            return Fail(state, why.c_str());
        if (!benchsupport::StepUntil(*app, [] { return GameControlModule::IsGameStarted(); }))
            return Fail(state, "the battle did not start");
        return true;
    }

    Fight Run() {
        Fight fight;
        double total = 0;
        int frames = 0;
        std::vector<double> times;
        times.reserve(FIGHT_FRAMES);
        for (; frames < FIGHT_FRAMES && GameControlModule::GetGameResult() == EnumGameResult::Undefined; ++frames) {
            if (BaseRole* player = PlayerModule::GetPlayerEntity())
                if (BattleObjectInfo* info = player->PropertyInfo()) {
                    info->SetMaxHealthPoint(UNHURT);
                    info->SetHealthPoint(UNHURT);
                }
            const auto start = Clock::now();
            app->Step();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            total += ms;
            times.push_back(ms);
            fight.peakMs = std::max(fight.peakMs, ms);
            fight.peakProjectiles = std::max(fight.peakProjectiles, BulletModule::LiveCount());
            size_t enemies = 0;
            for (const SpawnEnemyModule::EnemyPool* pool : {SpawnEnemyModule::TargetEnemies(), SpawnEnemyModule::BackUpEnemies()})
                enemies += pool ? pool->size() : 0;
            fight.peakEnemies = std::max(fight.peakEnemies, enemies);
        }
        if (!times.empty()) {
            std::sort(times.begin(), times.end());
            fight.p99Ms = times[times.size() * 99 / 100];
        }
        fight.meanMs = frames ? total / frames : 0;
        fight.seconds = frames / 60.0;
        fight.won = GameControlModule::GetGameResult() == EnumGameResult::Win;
        return fight;
    }

    std::unique_ptr<engine::Application> app;

private:
    bool Fail(benchmark::State& state, const char* why) {
        state.SkipWithError(why);
        return false;
    }

    int _level;
    benchsupport::BenchFolder _folder{"bench-boss-fight"};
};

void BossFight(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        BossBattle battle(level);
        if (!battle.Start(state))
            return;
        const Fight fight = battle.Run();
        state.counters["mean_ms"] = fight.meanMs;
        state.counters["peak_ms"] = fight.peakMs;
        state.counters["p99_ms"] = fight.p99Ms;
        state.counters["battle_s"] = fight.seconds;
        state.counters["peak_projectiles"] = static_cast<double>(fight.peakProjectiles);
        state.counters["peak_enemies"] = static_cast<double>(fight.peakEnemies);
        state.counters["won"] = fight.won ? 1 : 0;
    }
}
// Twin, MTB3, crab, UFO, fridge, kicker, dasher, pad warden, placeholder, mother ship, burning wind.
BENCHMARK(BossFight)
    ->ArgName("level")
    ->Args({9211})->Args({9291})->Args({9303})->Args({9306})->Args({9403})->Args({9406})
    ->Args({9503})->Args({9506})->Args({9603})->Args({9606})->Args({9703})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
