// Frame cost of the scene graph and the cost of building objects from a template.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"

// Every heap allocation of the process is counted, so a frame can show it makes none.
// The replacements pair malloc with free on purpose; GCC sees through them once inlined.
using benchsupport::g_allocations;

namespace {

using namespace engine;

constexpr int OBJECTS = 10000;

class Ticker : public Component {
public:
    static constexpr const char* TYPE = "BenchTicker";
    int ticks = 0;
    float rate = 1;
    void Update() override { ++ticks; }
    void ReadFields(const FieldReader& f) override { f.Read("rate", rate); }
};

// A headless application on a throwaway data folder.
class BenchApp {
public:
    BenchApp() {
        _dir = std::filesystem::temp_directory_path() / ("bench-core-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
        Log::SetConsoleEnabled(false);
        AppOptions o;
        o.headless = true;
        o.dataDir = _dir.string();
        o.contentDir = std::string(GAME_SOURCE_DIR) + "/content";
        _app = std::make_unique<Application>(o);
        _app->Init();
    }
    ~BenchApp() {
        _app.reset();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    Application& App() { return *_app; }

private:
    std::filesystem::path _dir;
    std::unique_ptr<Application> _app;
};

void MakeObjects() {
    for (int i = 0; i < OBJECTS; ++i)
        SceneObject::Create("Ticker")->AddComponent<Ticker>();
}

void ReportPerUpdate(benchmark::State& state, std::chrono::steady_clock::duration spent,
                     long long allocations) {
    const double updates = static_cast<double>(state.iterations()) * OBJECTS;
    state.counters["ns_per_update"] = std::chrono::duration<double, std::nano>(spent).count() / updates;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// A whole frame (Application::Step) of 10,000 objects, one updating component each.
void BM_FrameOf10000Objects(benchmark::State& state) {
    BenchApp bench;
    MakeObjects();
    bench.App().RunFrames(3); // past the first Start of every component
    const long long before = g_allocations;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        bench.App().Step();
    const auto spent = std::chrono::steady_clock::now() - start;
    ReportPerUpdate(state, spent, g_allocations - before);
}
BENCHMARK(BM_FrameOf10000Objects)->Unit(benchmark::kMicrosecond);

// Only the update pass of the same world, to see the frame's fixed overhead apart.
void BM_UpdatePassOf10000Objects(benchmark::State& state) {
    BenchApp bench;
    MakeObjects();
    bench.App().RunFrames(3);
    World& world = bench.App().GetWorld();
    const long long before = g_allocations;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        world.RunUpdates();
    const auto spent = std::chrono::steady_clock::now() - start;
    ReportPerUpdate(state, spent, g_allocations - before);
}
BENCHMARK(BM_UpdatePassOf10000Objects)->Unit(benchmark::kMicrosecond);

// Root, four groups of three leaves, and a chain of three: twenty nodes, each with a component.
std::string TwentyNodeTemplate() {
    auto node = [](const std::string& name, const std::string& kids) {
        return R"({"name": ")" + name + R"(", "position": [1, 2], "rotation": 15, "components": [ )" +
               R"({"type": "BenchTicker", "rate": 2.5} ], "children": [)" + kids + "]}";
    };
    std::string groups;
    for (int g = 0; g < 4; ++g) {
        std::string leaves;
        for (int l = 0; l < 3; ++l)
            leaves += (l ? "," : "") + node("Leaf" + std::to_string(l), "");
        groups += (g ? "," : "") + node("Group" + std::to_string(g), leaves);
    }
    groups += "," + node("Chain0", node("Chain1", node("Chain2", "")));
    return node("Root", groups);
}

void BM_Instantiate20NodeTemplate(benchmark::State& state) {
    BenchApp bench;
    ComponentRegistry::Register<Ticker>();
    auto parsed = ObjectTemplate::Parse(TwentyNodeTemplate(), "bench/Twenty.json");
    if (!parsed || (*parsed)->NodeCount() != 20) {
        const std::string why = parsed ? std::string("not 20 nodes") : parsed.Error().Text();
        state.SkipWithError(("template: " + why).c_str());
        return;
    }
    auto t = *parsed;
    SceneObject* holder = SceneObject::Create("Holder");
    long long built = 0, allocations = 0;
    for (auto _ : state) {
        const long long before = g_allocations;
        benchmark::DoNotOptimize(t->Instantiate(holder));
        allocations += g_allocations - before;
        if (++built % 500 == 0) {
            state.PauseTiming();
            SceneObject::DestroyImmediate(holder);
            holder = SceneObject::Create("Holder");
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_instance"] = static_cast<double>(allocations) / static_cast<double>(built);
}
BENCHMARK(BM_Instantiate20NodeTemplate)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
