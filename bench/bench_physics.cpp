#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/PhysicsWorld.h"

// Every heap allocation of the process is counted, so a frame can show it makes none.
// The replacements pair malloc with free on purpose; GCC cannot see that across the operators.
using benchsupport::g_allocations;

namespace {

using engine::Collider2D;
using engine::Vector2;

constexpr int ENEMIES = 300;
constexpr int PROJECTILES = 5000;
constexpr int BLOCKERS = 12;
constexpr int ENEMY_LAYER = 10;   // "HitCollider"
constexpr int BLOCKER_LAYER = 11; // ends projectiles
constexpr int PROJECTILE_LAYER = 12;
constexpr uint32_t TARGET_MASK = 3072;
constexpr float ARENA_X = 12, ARENA_Y = 8; // half extents, a little beyond the view

struct Random {
    uint32_t state = 20240611;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

// Counts what it hears; stands in for the wave triggers, the player's blocker list and, in the
// heavy variant, a listener on every enemy.
class Listener : public engine::Component, public engine::ICollisionListener {
public:
    static inline uint64_t heard = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++heard; }
    void OnTriggerExit2D(Collider2D*) override { ++heard; }
    void OnCollisionEnter2D(Collider2D*) override { ++heard; }
    void OnCollisionExit2D(Collider2D*) override { ++heard; }
};

struct Mover {
    engine::Transform* transform;
    Vector2 position;
    Vector2 velocity; // per frame
};

void Advance(std::vector<Mover>& movers) {
    for (Mover& m : movers) {
        m.position += m.velocity;
        if (m.position.x < -ARENA_X || m.position.x > ARENA_X)
            m.velocity.x = -m.velocity.x;
        if (m.position.y < -ARENA_Y || m.position.y > ARENA_Y)
            m.velocity.y = -m.velocity.y;
        m.transform->SetLocalPosition(m.position);
    }
}

// 300 enemies (a root with a "HitCollider" child box or circle) and 5,000 projectiles (a root
// with an "AttackCollider" child circle), all moving every frame, plus a few static blockers.
class CrowdedBattle {
public:
    CrowdedBattle(bool everyEnemyListens, bool batched) : _batched(batched) {
        engine::Log::SetConsoleEnabled(false);
        _dataDir = std::filesystem::temp_directory_path() / ("bench-physics-" + std::to_string(::getpid()));
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = _dataDir.string();
        _app = std::make_unique<engine::Application>(o);
        _app->Init();
        // Stepped by hand below rather than installed, so its cost is measured apart.
        engine::PhysicsWorld::Create(*_app);
        // As the game's layer settings have it: projectiles meet targets, not each other.
        engine::PhysicsWorld::Get().Layers().SetCollision(PROJECTILE_LAYER, PROJECTILE_LAYER, false);

        Random rnd;
        for (int i = 0; i < ENEMIES; ++i) {
            engine::SceneObject* enemy = engine::SceneObject::Create("Enemy");
            engine::SceneObject* hit = engine::SceneObject::Create("HitCollider", enemy);
            hit->SetLayer(ENEMY_LAYER);
            if (i % 2 == 0) {
                hit->AddComponent<engine::BoxCollider2D>()->SetSize(
                    {rnd.Range(0.6f, 1.4f), rnd.Range(0.6f, 1.4f)});
            } else {
                hit->AddComponent<engine::CircleCollider2D>()->SetRadius(rnd.Range(0.3f, 0.7f));
            }
            if (everyEnemyListens)
                hit->AddComponent<Listener>();
            enemy->GetTransform().SetLocalEulerAngles({0, 0, rnd.Range(0, 360)});
            _enemies.push_back({&enemy->GetTransform(),
                                {rnd.Range(-ARENA_X, ARENA_X), rnd.Range(-ARENA_Y, ARENA_Y)},
                                {rnd.Range(-0.03f, 0.03f), rnd.Range(-0.03f, 0.03f)}});
        }
        for (int i = 0; i < BLOCKERS; ++i) {
            engine::SceneObject* b = engine::SceneObject::Create("Blocker");
            b->SetLayer(BLOCKER_LAYER);
            b->GetTransform().SetLocalPosition({rnd.Range(-ARENA_X, ARENA_X), rnd.Range(-ARENA_Y, ARENA_Y)});
            b->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 3});
        }
        // The player's craft and four wave triggers listen for contacts.
        engine::SceneObject* player = engine::SceneObject::Create("Player");
        player->SetTag("Player");
        player->SetLayer(ENEMY_LAYER);
        player->AddComponent<engine::CircleCollider2D>()->SetRadius(0.6f);
        player->AddComponent<Listener>();
        _enemies.push_back({&player->GetTransform(), {0, -5}, {0.05f, 0}});
        for (int i = 0; i < 4; ++i) {
            engine::SceneObject* t = engine::SceneObject::Create("WaveTrigger");
            t->GetTransform().SetLocalPosition({-9.0f + 6.0f * i, 0});
            auto* box = t->AddComponent<engine::BoxCollider2D>();
            box->SetSize({1, 10});
            box->SetIsTrigger(true);
            t->AddComponent<Listener>();
        }
        for (int i = 0; i < PROJECTILES; ++i) {
            engine::SceneObject* p = engine::SceneObject::Create("Bullet");
            engine::SceneObject* attack = engine::SceneObject::Create("AttackCollider", p);
            attack->SetLayer(PROJECTILE_LAYER);
            auto* c = attack->AddComponent<engine::CircleCollider2D>();
            c->SetRadius(rnd.Range(0.05f, 0.2f));
            _attack.push_back(c);
            const float angle = rnd.Range(0, 6.2831853f);
            const float speed = rnd.Range(4, 12) / 60.0f;
            _projectiles.push_back({&p->GetTransform(),
                                    {rnd.Range(-ARENA_X, ARENA_X), rnd.Range(-ARENA_Y, ARENA_Y)},
                                    {std::cos(angle) * speed, std::sin(angle) * speed}});
        }
        _filter = engine::ContactFilter2D::ForMask(TARGET_MASK, false);
        _batchResults.resize(_attack.size() * _results.size());
        _batchCounts.resize(_attack.size());
        for (int i = 0; i < 300; ++i)
            Frame(); // warm: every buffer at its working size
    }
    ~CrowdedBattle() {
        _app.reset();
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }

    // One battle frame's physics: everything moves, each projectile asks once, then the
    // frame's sync and contact pass (with its events). The rest of the engine's frame (updates
    // of 10,000 objects' components) runs after and is timed apart.
    [[gnu::noinline]] void Frame() { // kept out of line so profilers can single it out
        using Clock = std::chrono::steady_clock;
        const auto t0 = Clock::now();
        Advance(_enemies);
        Advance(_projectiles);
        const auto t1 = Clock::now();
        if (_batched) {
            _hits += static_cast<uint64_t>(engine::PhysicsWorld::Get().OverlapColliders(
                _attack, _filter, _batchResults, _results.size(), _batchCounts));
        } else {
            for (Collider2D* c : _attack)
                _hits += static_cast<uint64_t>(c->OverlapCollider(_filter, _results));
        }
        const auto t2 = Clock::now();
        engine::PhysicsWorld::Get().Step();
        const auto t3 = Clock::now();
        _app->Step();
        const auto t4 = Clock::now();
        _moveTime += Ms(t1 - t0);
        _queryTime += Ms(t2 - t1);
        _stepTime += Ms(t3 - t2);
        _engineTime += Ms(t4 - t3);
    }
    uint64_t Hits() const { return _hits; }
    void ResetTimes() { _moveTime = _queryTime = _stepTime = _engineTime = 0; }
    double MoveTime() const { return _moveTime; }
    double QueryTime() const { return _queryTime; }
    double StepTime() const { return _stepTime; }
    double EngineTime() const { return _engineTime; }

private:
    std::filesystem::path _dataDir;
    std::unique_ptr<engine::Application> _app;
    std::vector<Mover> _enemies;
    std::vector<Mover> _projectiles;
    std::vector<Collider2D*> _attack;
    engine::ContactFilter2D _filter;
    std::array<Collider2D*, 5> _results{};
    bool _batched;
    std::vector<Collider2D*> _batchResults; // five slots a projectile
    std::vector<int> _batchCounts;
    uint64_t _hits = 0;
    double _moveTime = 0, _queryTime = 0, _stepTime = 0, _engineTime = 0;

    template <class D> static double Ms(D d) { return std::chrono::duration<double, std::milli>(d).count(); }
};

// First arg 0: listeners on the player and the wave triggers only (the game's case); 1: also on
// every enemy, so the contact pass tracks every projectile-enemy pair. Second arg 1: the
// projectiles ask in one batch, as a projectile pool does; 0: each asks with its own call.
void BM_CrowdedBattleFrame(benchmark::State& state) {
    CrowdedBattle battle(state.range(0) != 0, state.range(1) != 0);
    const uint64_t hitsBefore = battle.Hits();
    const uint64_t heardBefore = Listener::heard;
    battle.ResetTimes();
    const uint64_t allocationsBefore = g_allocations;
    double physics = 0;
    for (auto _ : state) {
        battle.Frame();
    }
    const double frames = static_cast<double>(state.iterations());
    physics = (battle.MoveTime() + battle.QueryTime() + battle.StepTime()) / frames;
    state.counters["allocs/frame"] = static_cast<double>(g_allocations - allocationsBefore) / frames;
    state.counters["physics_ms"] = physics;
    // Where the physics time goes: moving the transforms, the queries, the sync and contact pass.
    state.counters["move_ms"] = battle.MoveTime() / frames;
    state.counters["query_ms"] = battle.QueryTime() / frames;
    state.counters["sync_contacts_ms"] = battle.StepTime() / frames;
    state.counters["engine_frame_ms"] = battle.EngineTime() / frames;
    state.counters["hits/frame"] = static_cast<double>(battle.Hits() - hitsBefore) / frames;
    state.counters["events/frame"] = static_cast<double>(Listener::heard - heardBefore) / frames;
    state.counters["contacts"] = engine::PhysicsWorld::Get().ContactCount();
}
BENCHMARK(BM_CrowdedBattleFrame)->Args({0, 1})->Args({0, 0})->Args({1, 1})->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The floor for the same work: plain arrays of circles, a counting-sort grid over the targets
// rebuilt every frame, exact circle tests. No scene objects, shapes or filters.
void BM_RawGridFloor(benchmark::State& state) {
    struct Body {
        Vector2 p, v;
        float r;
    };
    Random rnd;
    std::vector<Body> targets(ENEMIES), shots(PROJECTILES);
    for (Body& b : targets)
        b = {{rnd.Range(-ARENA_X, ARENA_X), rnd.Range(-ARENA_Y, ARENA_Y)},
             {rnd.Range(-0.03f, 0.03f), rnd.Range(-0.03f, 0.03f)},
             rnd.Range(0.3f, 0.7f)};
    for (Body& b : shots) {
        const float a = rnd.Range(0, 6.2831853f), s = rnd.Range(4, 12) / 60.0f;
        b = {{rnd.Range(-ARENA_X, ARENA_X), rnd.Range(-ARENA_Y, ARENA_Y)},
             {std::cos(a) * s, std::sin(a) * s},
             rnd.Range(0.05f, 0.2f)};
    }
    constexpr float CELL = 1.5f;
    constexpr int NX = static_cast<int>(2 * (ARENA_X + 1) / CELL) + 1,
                  NY = static_cast<int>(2 * (ARENA_Y + 1) / CELL) + 1;
    std::vector<int> start(NX * NY + 1), items(ENEMIES * 4);
    auto cellOf = [](float v, float lo, int n) {
        return std::clamp(static_cast<int>((v - lo) / CELL), 0, n - 1);
    };
    auto move = [](std::vector<Body>& bodies) {
        for (Body& b : bodies) {
            b.p += b.v;
            if (b.p.x < -ARENA_X || b.p.x > ARENA_X)
                b.v.x = -b.v.x;
            if (b.p.y < -ARENA_Y || b.p.y > ARENA_Y)
                b.v.y = -b.v.y;
        }
    };
    uint64_t hits = 0;
    for (auto _ : state) {
        move(targets);
        move(shots);
        std::fill(start.begin(), start.end(), 0);
        for (const Body& t : targets)
            for (int y = cellOf(t.p.y - t.r, -ARENA_Y - 1, NY); y <= cellOf(t.p.y + t.r, -ARENA_Y - 1, NY);
                 ++y)
                for (int x = cellOf(t.p.x - t.r, -ARENA_X - 1, NX);
                     x <= cellOf(t.p.x + t.r, -ARENA_X - 1, NX); ++x)
                    ++start[static_cast<size_t>(y * NX + x)];
        for (size_t c = 1; c < start.size(); ++c)
            start[c] += start[c - 1];
        items.resize(static_cast<size_t>(start.back()));
        for (int i = ENEMIES - 1; i >= 0; --i) {
            const Body& t = targets[static_cast<size_t>(i)];
            for (int y = cellOf(t.p.y - t.r, -ARENA_Y - 1, NY); y <= cellOf(t.p.y + t.r, -ARENA_Y - 1, NY);
                 ++y)
                for (int x = cellOf(t.p.x - t.r, -ARENA_X - 1, NX);
                     x <= cellOf(t.p.x + t.r, -ARENA_X - 1, NX); ++x)
                    items[static_cast<size_t>(--start[static_cast<size_t>(y * NX + x)])] = i;
        }
        for (const Body& s : shots) {
            const int x = cellOf(s.p.x, -ARENA_X - 1, NX), y = cellOf(s.p.y, -ARENA_Y - 1, NY);
            const size_t c = static_cast<size_t>(y * NX + x);
            for (int k = start[c]; k < start[c + 1]; ++k) {
                const Body& t = targets[static_cast<size_t>(items[static_cast<size_t>(k)])];
                const float r = s.r + t.r;
                if ((s.p - t.p).SqrLength() <= r * r)
                    ++hits;
            }
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_RawGridFloor)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
