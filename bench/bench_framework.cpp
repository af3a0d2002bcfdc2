// Message dispatch and plain-object pools. Targets: under 50 ns per dispatch to one listener,
// under 20 ns per pool take and release, and no heap allocation per dispatch once warm (the
// "allocs/iter" counter, counted by the replaced global operator new below).
#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "framework/core/GameMessage.h"
#include "framework/core/GameMessageDispatcher.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/ObjectPool.h"

using benchsupport::g_allocations;
#pragma GCC diagnostic pop

namespace {

class HitMessage : public GameMessage {
public:
    GAME_TYPE_KEY(HitMessage);
    HitMessage() : GameMessage(TYPE) {}
    int Damage = 0;
    void Assemble(int damage) { Damage = damage; }
    void Reset() override { Damage = 0; }
};

class Record : public ReusableObject {
public:
    GAME_TYPE_KEY(Record);
    Record() : ReusableObject(TYPE) {}
    int Value = 0;
    void Reset() override { Value = 0; }
};

struct Counter {
    long long total = 0;
    void OnHit(HitMessage* msg) { total += msg->Damage; }
};

void Dispatch(benchmark::State& state) {
    GameMessagePool pool;
    GameMessageDispatcher bus("BenchBus");
    const int listeners = static_cast<int>(state.range(0));
    std::vector<Counter> counters(static_cast<std::size_t>(listeners));
    for (Counter& c : counters)
        bus.AddMsgListener<HitMessage>(&c, &Counter::OnHit);
    // Warm: the pool holds a message and the lists are built.
    bus.DispatchMsg(GameMessagePool::Get<HitMessage>());

    const long long before = g_allocations.load();
    for (auto _ : state) {
        HitMessage* msg = GameMessagePool::Get<HitMessage>();
        msg->Assemble(1);
        bus.DispatchMsg(msg);
    }
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                       benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(counters.front().total);
}
BENCHMARK(Dispatch)->Arg(1)->Arg(10);

void PoolTakeAndRelease(benchmark::State& state) {
    ObjectPool pool;
    pool.ReleaseObject(pool.GetObject<Record>());
    const long long before = g_allocations.load();
    for (auto _ : state) {
        Record* r = pool.GetObject<Record>();
        r->Value = 1;
        pool.ReleaseObject(r);
    }
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(PoolTakeAndRelease);

} // namespace

BENCHMARK_MAIN();
