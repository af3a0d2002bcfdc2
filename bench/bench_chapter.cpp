// Chapter 1 played whole, headless, by the simple bot through the autoplay tool's core: each level
// from a fresh boot to its end, as `autoplay --chapter 1` plays it. Reports the speed-up of the
// battles over real time (target: 200x or more on one core), the same counting the boots, and the
// cost of the frame steps; it asserts nothing.
#include <algorithm>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "services/TrackHelper.h"
#include "tools/autoplay/ChapterRun.h"

namespace {

namespace fs = std::filesystem;

void PlayChapterOne(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const fs::path data = fs::temp_directory_path() / ("bench-chapter-" + std::to_string(::getpid()));
    for (auto _ : state) {
        fs::remove_all(data);
        autoplay::RunOptions options;
        options.game.dataDir = data.string();
        options.game.contentDir = std::string(GAME_SOURCE_DIR) + "/content";
        options.game.seed = 1;
        options.bot = "simple";
        double peakMs = 0, meanMs = 0;
        int levels = 0;
        const autoplay::RunSummary summary =
            autoplay::RunLevels(options, autoplay::ChapterLevels(1), [&](std::size_t, const autoplay::RunResult& r) {
                peakMs = std::max(peakMs, r.peakFrameMs);
                meanMs += r.meanFrameMs;
                ++levels;
            });
        TrackHelper::Shutdown();
        if (summary.levels != autoplay::LEVELS_PER_CHAPTER || summary.failures > 0) {
            state.SkipWithError("chapter 1 did not play whole");
            break;
        }
        state.counters["battle_s"] = summary.battleSeconds;
        state.counters["speedup"] =
            summary.simulationSeconds > 0 ? summary.battleSeconds / summary.simulationSeconds : 0;
        state.counters["speedup_with_boots"] = summary.wallSeconds > 0 ? summary.battleSeconds / summary.wallSeconds : 0;
        state.counters["wins"] = summary.wins;
        state.counters["frame_mean_ms"] = levels ? meanMs / levels : 0;
        state.counters["frame_peak_ms"] = peakMs;
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}
BENCHMARK(PlayChapterOne)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
