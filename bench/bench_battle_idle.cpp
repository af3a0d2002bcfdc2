// Frames of an idle battle: the whole game, headless, in the battle state of level 1001 after
// its load, with nothing happening. Target: no heap allocation per frame (the "allocs/frame"
// counter, counted by the replaced global operator new of the bench support).
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"
#include "support/EnterLevel.h"
#include "support/HeadlessGame.h"

#include "battle/control/GameControlModule.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "services/TrackHelper.h"

namespace {

// Frames for the pages, the music and the loads of the battle's first moments to settle.
constexpr int WARM_FRAMES = 120;

void IdleBattleFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("bench-battle-idle-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    auto application = benchsupport::StartHeadlessGame(data.string());
    if (!application) {
        state.SkipWithError("the application did not start");
        return;
    }
    if (const std::string why =
            benchsupport::EnterLevelFromBoot(*application, GameControlModule::GetCurrenLevel());
        !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    // The entrance is over: the battle runs with nothing in it.
    GameControlModule::StartBattle();
    for (int i = 0; i < WARM_FRAMES; ++i)
        application->Step();

    const long long before = benchsupport::g_allocations.load();
    for (auto _ : state)
        application->Step();
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(benchsupport::g_allocations.load() - before), benchmark::Counter::kAvgIterations);
    state.counters["started"] = GameControlModule::IsGameStarted() ? 1 : 0;

    application.reset();
    TrackHelper::Shutdown();
    std::filesystem::remove_all(data);
}
BENCHMARK(IdleBattleFrame)->Iterations(600);

} // namespace

BENCHMARK_MAIN();
