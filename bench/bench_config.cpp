// Loading the configuration tables from content/: each table on its own and all 26 in load order
// (target: all tables well under 30 ms in a release build).
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "framework/config/ConfigCatalog.h"
#include "framework/config/ConfigLoader.h"

namespace {

const std::string CONTENT_DIR = std::string(GAME_SOURCE_DIR) + "/content";

void LoadOneTable(benchmark::State& state, const ConfigCatalogEntry* entry) {
    size_t rows = 0;
    for (auto _ : state) {
        // Creating the table, and freeing it at the end of the pass, fall inside the timed loop,
        // so the figure covers more than the file load.
        auto table = entry->Create(EnumConfigInstance::Detached);
        auto result = ConfigLoader::LoadFromContent(*table, CONTENT_DIR);
        if (!result) {
            state.SkipWithError(result.Error().Text().c_str());
            break;
        }
        // Overwritten on each pass, so the counter shows the rows of one load and not a sum over
        // the iterations.
        rows = table->RowCount();
        benchmark::DoNotOptimize(table.get());
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void LoadAllTables(benchmark::State& state) {
    for (auto _ : state) {
        // A fresh set of tables for each pass, so no iteration loads into tables an earlier one
        // filled.
        auto tables = ConfigCatalog::CreateLoadable(EnumConfigInstance::Detached);
        for (auto& table : tables)
            if (!ConfigLoader::LoadFromContent(*table, CONTENT_DIR).Ok())
                state.SkipWithError(table->AssetName().c_str());
        benchmark::DoNotOptimize(tables.data());
    }
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsoleEnabled(false);
    // The entry is bound by reference because its address is kept until RunSpecifiedBenchmarks
    // calls LoadOneTable; the address of a loop copy would dangle by then. Registration has to
    // come before that run.
    for (const auto& entry : ConfigCatalog::Loadable())
        benchmark::RegisterBenchmark((std::string("LoadTable/") + entry.AssetName).c_str(), LoadOneTable,
                                     &entry)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("LoadAllTables", LoadAllTables)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
