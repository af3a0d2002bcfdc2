// Reading the largest level file of content/LevelData into its level data, as battle control does
// when a level loads (target: under 2 ms in a release build). The plain JSON parse of the same
// text is the baseline: what the reader adds on top of it is the difference.
// Then every level file loaded and its battle built as a level load builds it: the file read, the
// scenery's layers, the waves and their spawn points (target: under 5 ms for any level). The worst
// level is named at the end.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "support/EnterLevel.h"
#include "support/HeadlessGame.h"

#include "battle/control/GameControlModule.h"
#include "battle/control/levelfile/LevelFileJson.h"
#include "battle/world/ParallaxModule.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/config/ConfigLoader.h"
#include "services/TrackHelper.h"

namespace {

namespace fs = std::filesystem;

struct LargestLevel {
    std::string fileName; // "LevelData/1005"
    std::string text;
};

LargestLevel FindLargestLevel() {
    LargestLevel largest;
    std::uintmax_t largestSize = 0;
    std::error_code error;
    for (const auto& entry :
         fs::directory_iterator(std::string(GAME_SOURCE_DIR) + "/content/LevelData", error)) {
        if (entry.path().extension() != ".json" || entry.file_size(error) <= largestSize)
            continue;
        engine::Result<std::string> text = ConfigLoader::ReadFile(entry.path().string());
        if (!text)
            continue;
        largestSize = entry.file_size(error);
        largest.fileName = std::string(LevelFileJson::ADDRESS_PREFIX) + entry.path().stem().string();
        largest.text = std::move(*text);
    }
    return largest;
}

const LargestLevel& Level() {
    static const LargestLevel level = FindLargestLevel();
    return level;
}

void ParseJsonOnly(benchmark::State& state) {
    const LargestLevel& level = Level();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(level.text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * level.text.size()));
}

void ReadLevel(benchmark::State& state) {
    const LargestLevel& level = Level();
    if (level.text.empty()) {
        state.SkipWithError("no level file under content/LevelData");
        return;
    }
    size_t waves = 0;
    size_t spawnPoints = 0;
    for (auto _ : state) {
        engine::Result<LevelData> data = LevelFileJson::Read(level.text, level.fileName);
        if (!data || !data->battleLayer) {
            state.SkipWithError((data ? level.fileName + ": no battle layer" : data.Error().Text()).c_str());
            break;
        }
        waves = data->battleLayer->waves.size();
        spawnPoints = 0;
        for (const WaveData& wave : data->battleLayer->waves)
            spawnPoints += wave.spawnData.size() + (wave.buildingSpawn ? 1 : 0);
        benchmark::DoNotOptimize(data);
    }
    state.SetLabel(level.fileName);
    state.counters["waves"] = static_cast<double>(waves);
    state.counters["spawn_points"] = static_cast<double>(spawnPoints);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * level.text.size()));
}

std::vector<int> LevelIds() {
    std::vector<int> levels;
    std::error_code error;
    for (const auto& entry :
         fs::directory_iterator(std::string(GAME_SOURCE_DIR) + "/content/LevelData", error)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".json" && !stem.empty() &&
            std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
            levels.push_back(std::stoi(stem));
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

// The whole game, headless, in the battle state of the first level, so that the battle scene and
// its modules stand as they do when a level loads; the level under test is built over it.
struct BattleRig {
    fs::path data;
    std::unique_ptr<engine::Application> application;
    std::string error;

    BattleRig() {
        data = fs::temp_directory_path() / ("bench-level-" + std::to_string(::getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
        application = benchsupport::StartHeadlessGame(data.string());
        if (!application) {
            error = "the application did not start";
            return;
        }
        error = benchsupport::EnterLevelFromBoot(*application, GameControlModule::GetCurrenLevel());
        if (error.empty())
            TearDown(); // its own battle makes way for the ones built here
    }
    ~BattleRig() {
        application.reset();
        TrackHelper::Shutdown();
        std::error_code ignored;
        fs::remove_all(data, ignored);
    }
    // What the level load built goes, and the frame after it lets the destroyed objects go.
    void TearDown() {
        SpawnEnemyModule::ClearLevel();
        ParallaxModule::ClearScene();
        application->Step();
    }
};

BattleRig& Rig() {
    static BattleRig rig;
    return rig;
}

// Each level's mean over its longest run (the library runs a benchmark a few times to size it;
// the first, short runs are mostly cold caches).
struct LevelCost {
    int64_t iterations = 0;
    double meanMs = 0;
};
std::map<int, LevelCost> g_costs;

// One level's file read and its battle built, as GameControlModule does from the text it loaded:
// the scenery's layers, then the waves with their spawn points, then their first initialisation.
void LoadAndBuildLevel(benchmark::State& state, int level) {
    BattleRig& rig = Rig();
    if (!rig.error.empty()) {
        state.SkipWithError(rig.error.c_str());
        return;
    }
    const std::string address = LevelFileJson::Address(level);
    const std::string file = std::string(GAME_SOURCE_DIR) + "/content/" + address + ".json";
    double slowestMs = 0;
    double totalMs = 0;
    size_t waves = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::Result<std::string> text = ConfigLoader::ReadFile(file);
        engine::Result<LevelData> data =
            text ? LevelFileJson::Read(*text, address) : engine::Result<LevelData>(text.TakeError());
        if (!data || !data->battleLayer) {
            state.SkipWithError((data ? address + ": no battle layer" : data.Error().Text()).c_str());
            break;
        }
        if (data->sceneLayers)
            ParallaxModule::CreateScene(*data->sceneLayers);
        SpawnEnemyModule::LoadLevel(*data->battleLayer);
        SpawnEnemyModule::InitializeWave();
        waves = SpawnEnemyModule::WavesContainer().size();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000);
        slowestMs = std::max(slowestMs, ms);
        totalMs += ms;
        rig.TearDown();
    }
    if (state.iterations() == 0)
        return;
    LevelCost& cost = g_costs[level];
    if (state.iterations() >= cost.iterations)
        cost = {static_cast<int64_t>(state.iterations()), totalMs / static_cast<double>(state.iterations())};
    state.counters["waves"] = static_cast<double>(waves);
    state.counters["slowest_ms"] = slowestMs;
}

} // namespace

BENCHMARK(ParseJsonOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadLevel)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    engine::Log::SetConsoleEnabled(false); // the reader's own log lines are not the report
    for (const int level : LevelIds())
        benchmark::RegisterBenchmark(("LoadAndBuildLevel/" + std::to_string(level)).c_str(),
                                     LoadAndBuildLevel, level)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const auto worst = std::max_element(g_costs.begin(), g_costs.end(), [](const auto& a, const auto& b) {
        return a.second.meanMs < b.second.meanMs;
    });
    if (worst != g_costs.end())
        std::printf("worst level to load and build: %s, %.3f ms mean (target: under 5 ms)\n",
                    LevelFileJson::Address(worst->first).c_str(), worst->second.meanMs);
    benchmark::Shutdown();
    return 0;
}
