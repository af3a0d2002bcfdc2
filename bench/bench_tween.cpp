/*
 * Measures one manager update over a crowd of endless tweens, in time and in allocations.
 * TweenCrowd starts a headless application, installs the tween manager on it, fills it with five
 * kinds of motion and runs three updates so that start-up work is done. The timed loop then calls
 * Frame, which advances the manager by a fixed 1/60 s without stepping the application. Some
 * callbacks write into a float array owned by the crowd, so the tweens must be cleared before it
 * goes.
 */
#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

using benchsupport::g_allocations;

namespace {

using namespace engine;

// A screenful of UI motion: endless yoyo pulses, moves and fades on objects, value tweens with
// update callbacks, and a share of small sequences, all kept running.
class TweenCrowd {
public:
    explicit TweenCrowd(int count) {
        Log::SetConsoleEnabled(false);
        _dataDir = std::filesystem::temp_directory_path() / ("bench-tween-" + std::to_string(::getpid()));
        AppOptions o;
        o.headless = true;
        o.dataDir = _dataDir.string();
        _app = std::make_unique<Application>(o);
        _app->Init();
        // Ticked by hand below: the application never steps.
        TweenManager::Install(*_app).Reserve(static_cast<size_t>(count) * 2);
        // Sized once, since the callbacks keep raw pointers to its elements; growing it later
        // could leave them dangling.
        _values.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            SceneObject* o = SceneObject::Create("Item");
            Transform& tr = o->GetTransform();
            // Durations run from 0.3 to 0.799 s and repeat every 500 items, so loop ends are
            // spread over many frames.
            float duration = 0.3f + 0.001f * static_cast<float>(i % 500);
            // Five equal shares: a count of 1000 gives 200 of each kind.
            switch (i % 5) {
            case 0:
                Tweens::Scale(tr, 1.1f, duration).SetEase(EnumEase::Linear).SetLoops(-1, EnumLoopType::Yoyo);
                break;
            case 1:
                Tweens::LocalMove(tr, {3, 1, 0}, duration)
                    .SetEase(EnumEase::OutCubic)
                    .SetLoops(-1, EnumLoopType::Yoyo);
                break;
            case 2: {
                float* slot = &_values[static_cast<size_t>(i)];
                Tweens::Float(0, 1, duration, [slot](float v) { *slot = v; })
                    .SetLoops(-1, EnumLoopType::Restart)
                    .OnUpdate([slot] { *slot += 0; });
                break;
            }
            case 3:
                Tweens::LocalRotate(tr, {0, 0, 90}, duration)
                    .SetEase(EnumEase::InOutSine)
                    .SetLoops(-1, EnumLoopType::Yoyo);
                break;
            default: {
                // Scale and move run side by side for half the duration, and the callback is
                // placed after them; the whole then loops back and forth.
                Sequence s = Sequence::Create();
                s.Append(Tweens::Scale(tr, 0.85f, duration * 0.5f));
                s.Join(Tweens::LocalMoveY(tr, 2, duration * 0.5f));
                s.AppendCallback([slot = &_values[static_cast<size_t>(i)]] { *slot += 1; });
                s.SetLoops(-1, EnumLoopType::Yoyo);
                break;
            }
            }
        }
        // Settle: every tween has started and captured its values.
        for (int i = 0; i < 3; ++i)
            TweenManager::Instance().Update(1.0f / 60, 1.0f / 60);
    }
    // Tweens go first, while the objects and floats they refer to still exist; then the
    // application, then its folder.
    ~TweenCrowd() {
        TweenManager::Instance().Clear();
        _app.reset();
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }
    void Frame() { TweenManager::Instance().Update(1.0f / 60, 1.0f / 60); }

private:
    std::filesystem::path _dataDir;
    std::unique_ptr<Application> _app;
    std::vector<float> _values;
};

void BM_RunningTweens(benchmark::State& state) {
    TweenCrowd crowd(static_cast<int>(state.range(0)));
    // Read after the constructor, so setup and settling are left out of the count.
    uint64_t before = g_allocations;
    for (auto _ : state)
        crowd.Frame();
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(g_allocations - before) /
                                                            static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RunningTweens)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
