// Headless start of the whole game, from the boot scene to the home state, on a fresh data
// folder: wall time per start, frames in all, and frames after the last table has loaded
// (targets: under 60 frames after the tables and under 300 ms, release build).
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "support/HeadlessGame.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "flow/GameStateModule.h"
#include "flow/states/HomeState.h"
#include "framework/config/GameConfigModule.h"
#include "screens/GameUIModule.h"
#include "screens/loading/LoadingProgressGameMessage.h"
#include "services/TrackHelper.h"

namespace {

// Starts the complete game repeatedly and steps it until the home state is reached, the
// application quits or this frame limit runs out. During each start a TablesWatch listens to the
// loading messages and notes the frame of the final table report, from which the frames after the
// tables are derived. Cleaning the data folder and destroying the application are kept out of the
// timing.
constexpr int MAX_FRAMES = 1000;

// The frame on which the tables finished (their last progress report).
struct TablesWatch {
    // Stays -1 until a report with progress equal to tableCount arrives.
    long long tablesFrame = -1;
    int tableCount = 0;
    bool attached = false;
    void OnProgress(LoadingProgressGameMessage* msg) {
        if (msg->Progress() == tableCount)
            tablesFrame = engine::Time::FrameCount();
    }
};

void BootToHome(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("bench-boot-" + std::to_string(::getpid()));
    long long frames = 0;
    long long framesAfterTables = 0;
    for (auto _ : state) {
        // Each start gets an emptied folder, so nothing saved by the previous start can shorten
        // it.
        state.PauseTiming();
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        state.ResumeTiming();

        auto application = benchsupport::StartHeadlessGame(data.string());
        if (!application) {
            state.SkipWithError("the application did not start");
            break;
        }

        TablesWatch watch;
        // Frames are counted relative to this value, so the result does not depend on where the
        // global frame count stands.
        const long long start = engine::Time::FrameCount();
        while (!GameStateModule::IsState<HomeState>() && engine::Time::FrameCount() - start < MAX_FRAMES &&
               !application->HasQuit()) {
            application->Step();
            // Both modules are looked for after each step until they exist. The table count is set
            // before the listener is added, because OnProgress compares against it.
            if (!watch.attached && GameUIModule::Instance() && GameConfigModule::Instance()) {
                watch.tableCount = GameConfigModule::Count();
                GameUIModule::AddMsgListener<LoadingProgressGameMessage>(&watch, &TablesWatch::OnProgress);
                watch.attached = true;
            }
        }
        const long long end = engine::Time::FrameCount();
        const bool reached = GameStateModule::IsState<HomeState>();
        // The listener points at the local watch, so it is removed before watch goes out of scope.
        GameUIModule::RemoveMsgListener<LoadingProgressGameMessage>(&watch, &TablesWatch::OnProgress);

        state.PauseTiming();
        application.reset();
        // Timing resumes before the error exit and before the next iteration pauses it again,
        // which keeps the pairs balanced.
        state.ResumeTiming();
        if (!reached) {
            state.SkipWithError("the home state was not reached");
            break;
        }
        // Overwritten by each start, so the counters describe the last one, not an average. With
        // start 0, tables done at 130 and end 180, they show 180 and 50.
        frames = end - start;
        framesAfterTables = end - watch.tablesFrame;
    }
    std::filesystem::remove_all(data);
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["frames_after_tables"] = static_cast<double>(framesAfterTables);
}

BENCHMARK(BootToHome)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

BENCHMARK_MAIN();
