// Reading the largest level file of content/LevelData into its level data, as battle control does
// when a level loads (target: under 2 ms in a release build). The plain JSON parse of the same
// text is the baseline: what the reader adds on top of it is the difference.
#include <cstdint>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "battle/control/levelfile/LevelFileJson.h"
#include "engine/core/Log.h"
#include "framework/config/ConfigLoader.h"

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

} // namespace

BENCHMARK(ParseJsonOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadLevel)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    engine::Log::SetConsoleEnabled(false); // the reader's own log lines are not the report
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
