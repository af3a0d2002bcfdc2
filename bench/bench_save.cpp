/*
 * Times writing and loading a save file, with a filled cache as the payload. SaveFixture builds
 * the cache and writes it once to a folder of its own, so the costly first write is over before a
 * loop starts and the load benchmark finds a file. Each benchmark then calls Write or Load on that
 * file, and the fixture deletes the folder at the end.
 */
#include <cstdlib>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/save/SaveCache.h"
#include "engine/save/SaveFile.h"

namespace {

namespace fs = std::filesystem;

// About the size of a late-game save: ~200 keys of every type.
engine::SaveCache MakeCache() {
    // 80 ints, 60 bools, 40 strings, 20 lists and one long string: 201 keys.
    engine::SaveCache cache;
    for (int i = 0; i < 80; ++i)
        cache.SetInt("CURRENCY_VALUE" + std::to_string(i), i * 37);
    for (int i = 0; i < 60; ++i)
        cache.SetBool("TutorialCompleteStatus" + std::to_string(1000 + i), i % 3 == 0);
    for (int i = 0; i < 40; ++i)
        cache.SetString("TIME_COUNTING_FREE_ITEM" + std::to_string(i),
                        std::to_string(1700000000 + i * 86400));
    for (int i = 0; i < 20; ++i)
        cache.SetIntList("LIST" + std::to_string(i), {7117, 7118, 7119, i, i * 2});
    cache.SetString("EQUIPMENT_SLOTS", std::string(600, 'e'));
    return cache;
}

fs::path MakeBenchFolder() {
    fs::path folder = fs::temp_directory_path() / ("bench-save-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

class SaveFixture {
public:
    // Members initialise in declaration order, so _folder must stay declared before _file, whose
    // path is built from it. A failed first write aborts, since both benchmarks depend on it.
    SaveFixture()
        : _folder(MakeBenchFolder()), _file(_folder / "pelgrams.es3", "3F9A0C7E"), _cache(MakeCache()) {
        engine::Log::SetConsoleEnabled(false);
        // Derives the key (production cost) once, before any timing.
        if (!_file.Write(_cache).Ok()) std::abort();
    }
    ~SaveFixture() {
        std::error_code ec;
        fs::remove_all(_folder, ec);
    }
    engine::SaveFile& File() { return _file; }
    const engine::SaveCache& Cache() const { return _cache; }

private:
    fs::path _folder;
    engine::SaveFile _file;
    engine::SaveCache _cache;
};

void BM_SaveWrite(benchmark::State& state) {
    SaveFixture fixture;
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.File().Write(fixture.Cache()));
    state.counters["keys"] = static_cast<double>(fixture.Cache().Count());
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveLoad(benchmark::State& state) {
    SaveFixture fixture;
    engine::SaveCache loaded;
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.File().Load(loaded));
    // Compares the number of keys, not their values.
    if (loaded.Count() != fixture.Cache().Count())
        state.SkipWithError("load lost keys");
}
BENCHMARK(BM_SaveLoad)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
