// A crowded battle's projectile work per frame: 500 live projectiles of every flying kind
// (straight, tracing, parabola, bomb, bounce) crossing a field of 80 enemies and a few blockers,
// each asking its overlap every frame in the module's one batched query. Projectiles that end
// are launched again from the pool, so 500 fly at every frame. Timed as whole headless frames,
// with the projectile module's own share beside it. Targets: under 0.5 ms a frame for the
// module, and no heap allocation per frame once running (the "allocs/frame" counter).
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"
#include "support/BenchFolder.h"

#include "battle/animation/EffectModule.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/ISkillCaster.h"
#include "battle/skills/AliveEnemyList.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillHooks.h"
#include "battle/world/BaseFlyObject.h"
#include "battle/world/BattleScene.h"
#include "battle/world/BulletModule.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/config/BulletTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/SkillTemplate.h"
#include "framework/core/GameObjectPool.h"

namespace {

constexpr int PROJECTILES = 500;
constexpr int ENEMIES = 80;
// Every kind's pool has filled and every projectile has been launched a few times.
constexpr int WARM_FRAMES = 600;

constexpr const char* SKILLS = R"([{"ID": 1, "Duration": 1000, "HitSound": 5}])";
// Kinds in launch order; one in five of each: straight, tracing, parabola, bomb, bounce.
constexpr int BULLET_IDS[] = {1, 2, 3, 4, 5};
// Rows 1 to 3 share one asset address, so three ways of flying draw on the same template and pool.
// Each address here has to match one registered in Battle::Start.
constexpr const char* BULLETS = R"([
  {"ID": 1, "AssetAddress": "Bench/Shot", "MoveType": 1, "MoveSpeed": 9, "Range": 14, "HitLimit": 2},
  {"ID": 2, "AssetAddress": "Bench/Shot", "MoveType": 2, "MoveTypeActiveTime": 150, "MoveTypeParam": "6",
   "MoveSpeed": 7, "Range": 14, "HitLimit": 1},
  {"ID": 3, "AssetAddress": "Bench/Shot", "MoveType": 4, "MoveSpeed": 8, "Range": 12, "HitLimit": 1},
  {"ID": 4, "AssetAddress": "Bench/Bomb", "MoveType": 1, "MoveSpeed": 6, "Range": 14, "HitLimit": 10},
  {"ID": 5, "AssetAddress": "Bench/Bounce", "MoveType": 1, "MoveSpeed": 6, "Range": 14, "HitLimit": 3}
])";
constexpr const char* ATTACK = R"({"name": "AttackCollider", "components":
  [{"type": "CircleCollider2D", "radius": 0.08, "isTrigger": true}]})";

// Assembles the template text around one component type. ATTACK is a bare JSON object, so it can
// be followed by a comma and a second child: a bomb gets two circles, of radius 0.08 and 1.2, the
// others just the small one.
std::string Template(const char* component, bool bomb) {
    std::string children = ATTACK;
    if (bomb)
        children += R"(, {"name": "BombCollider", "components":
  [{"type": "CircleCollider2D", "radius": 1.2, "isTrigger": true}]})";
    return std::string(R"({"name": "Projectile", "components": [{"type": ")") + component +
           R"("}], "children": [)" + children + "]}";
}

// Both counters run on for the whole process, warm-up included, so a reader takes the difference
// between two readings.
long long g_sounds = 0;
long long g_hits = 0;

void CountSound(int) {
    ++g_sounds;
}

// An enemy that takes every hit and never dies, and the shooter of every projectile.
class BenchRole : public BaseRole, public ISkillCaster {
public:
    EnumSideType Side = EnumSideType::Enemy;
    EnumSideType SideType() const override { return Side; }
    bool TakesSkillDamage() const override { return true; }
    // Only counts the hit and leaves the health alone, so the field of targets is the same in the
    // last frame as in the first.
    void GetDamage(DamageResult) override { ++g_hits; }
    void ReceiveDamageInfo(DamageResult) override {}
    void PlayAnimationBySkill(int) override {}
    void SkillAnimationComplete() override {}
    engine::Collider2D* GetAttackCollider() override { return nullptr; }
    // Returns a reference, so the empty list has to be a member that lives as long as the role.
    // The launches here bring their own position and rotation.
    const std::vector<engine::Transform*>& GetShootPoint() override { return _none; }
    EnumSideType GetSide() const override { return Side; }
    int GetAttackValue() const override { return 1; }
    std::string AttackerID() const override { return "bench"; }
    std::string AttackerWave() const override { return "wave"; }

private:
    std::vector<engine::Transform*> _none;
};

// The projectile module's tick, timed on its own, then the launches that keep 500 in flight.
class BulletTicker : public engine::Component {
public:
    BulletModule* Module = nullptr;
    SkillBase* Skill = nullptr;
    double ModuleSeconds = 0;
    long long Launches = 0;
    // The clock stops before the relaunches, so module_ms leaves them out, while the whole-frame
    // time and the allocation count include them.
    void Update() override {
        const auto start = std::chrono::steady_clock::now();
        Module->Update();
        ModuleSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The loop leaves only when the live count reaches 500, so launches must be able to
        // succeed by the first frame: rows, templates, pool and skill are all set up before the
        // engine is stepped. The first pass fills the field from nothing.
        while (BulletModule::LiveCount() < PROJECTILES)
            Launch();
    }

private:
    void Launch() {
        // A fixed walk over muzzles along the left and bottom edges and headings into the field.
        const int n = static_cast<int>(_next++);
        // Example for n = 7: 7 % 5 = 2 picks row 3; 7 * 37 = 259 gives along = 0.59, so the
        // left-edge muzzle is at y = -9 + 18 * 0.59 = 1.62; 7 * 53 = 371 leaves 51, and 51 - 40
        // turns it by 11 degrees. Since 37 shares no factor with 100, along takes 100 different
        // values before it repeats.
        BulletLaunch launch;
        launch.Skill = Skill;
        launch.Bullet = BulletConfig::GetDataByKey(BULLET_IDS[n % 5]);
        const float along = static_cast<float>((n * 37) % 100) / 100;
        launch.Position =
            n % 2 ? engine::Vector3{-5.2f, -9 + 18 * along, 0} : engine::Vector3{-5 + 10 * along, -9.4f, 0};
        launch.HasRotation = true;
        // Odd launches turn by -40 to 39 degrees, even ones by 50 to 129.
        launch.Rotation =
            engine::Quaternion::Euler(0, 0, static_cast<float>((n * 53) % 80) + (n % 2 ? -40 : 50));
        if (BulletModule::Launch(launch))
            ++Launches;
    }
    unsigned _next = 0;
};

class Battle {
public:
    // Builds the fixture in dependency order and returns only after the warm-up frames. On false
    // the benchmark is already marked as failed, and the destructor copes with whatever part was
    // built.
    bool Start(benchmark::State& state) {
        _folder.WriteEmptyContent();
        app = benchsupport::StartHeadlessEngine(_folder, true);
        if (!app)
            return Fail(state, "the application did not start");

        _skillRows = std::make_unique<SkillConfig>();
        _bulletRows = std::make_unique<BulletConfig>();
        // The result is tested before its value is read, and a parse that succeeds with a status
        // other than Loaded counts as a failure too.
        auto loaded = [](engine::Result<EnumConfigLoadStatus> status) {
            return status && status.Value() == EnumConfigLoadStatus::Loaded;
        };
        if (!loaded(_skillRows->ParseJson(SKILLS, "SkillTemplate.json")) ||
            !loaded(_bulletRows->ParseJson(BULLETS, "BulletTemplate.json")))
            return Fail(state, "the fixture rows did not parse");

        _pool = std::make_unique<GameObjectPool>();
        _pool->InitModule();
        _effects = std::make_unique<EffectModule>();
        _effects->InitModule(); // registers the battle's components too
        for (auto [address, component, bomb] :
             {std::tuple{"Bench/Shot", "BulletObject", false}, std::tuple{"Bench/Bomb", "BombObject", true},
              std::tuple{"Bench/Bounce", "BounceObject", false}}) {
            auto parsed = engine::ObjectTemplate::Parse(Template(component, bomb), "Projectile.json");
            if (!parsed)
                return Fail(state, "a projectile template did not parse");
            GameObjectPool::RegisterTemplate(address, *parsed);
        }
        _control = std::make_unique<GameControlModule>();
        _control->InitModule();
        GameControlModule::StartBattle();
        bullets = std::make_unique<BulletModule>();
        bullets->InitModule();
        // The hit sound goes to a counting function, so sounds can be reported per frame.
        SkillHooks hooks;
        hooks.PlayHitSound = &CountSound;
        SkillHooks::Install(hooks);

        // The game's battle scene: its camera judges the projectiles, its battle layer holds them.
        BattleScene::Build();
        // Lays the enemies out in 8 columns and 10 rows, from (-4, -7.5) to (4.05, 6.9).
        for (int i = 0; i < ENEMIES; ++i) {
            engine::SceneObject* root = engine::SceneObject::Create("Enemy" + std::to_string(i));
            root->GetTransform().SetPosition(
                {-4 + static_cast<float>(i % 8) * 1.15f, -7.5f + static_cast<float>(i / 8) * 1.6f, 0});
            auto* enemy = root->AddComponent<BenchRole>();
            auto info = std::make_unique<BattleObjectInfo>();
            info->SetHealthPoint(1000000);
            enemy->SetPropertyInfo(std::move(info));
            // The hit circle sits on a child with its own layer. At radius 0.7 and a column
            // spacing of 1.15, neighbours in a row overlap, so one projectile can touch two
            // enemies at once.
            engine::SceneObject* hit = engine::SceneObject::Create("HitCollider", root);
            hit->SetLayer(BaseFlyObject::HIT_LAYER);
            hit->AddComponent<engine::CircleCollider2D>()->SetRadius(0.7f);
            _enemies.emplace_back(enemy);
        }
        // The list gets the address of the member, not a vector of its own, so the destructor
        // clears it before the enemies go.
        AliveEnemyList::SetPools(&_enemies, nullptr);
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* wall = engine::SceneObject::Create("Wall");
            wall->SetLayer(BaseFlyObject::BLOCKER_LAYER);
            wall->GetTransform().SetPosition({4.8f, -6 + 6 * static_cast<float>(i), 0});
            wall->AddComponent<engine::BoxCollider2D>()->SetSize({0.3f, 2});
        }
        engine::SceneObject* shooterObject = engine::SceneObject::Create("Shooter");
        auto* shooter = shooterObject->AddComponent<BenchRole>();
        // The role defaults to the enemy side; the shooter changes sides before the skill is built
        // on it, so its projectiles face opponents.
        shooter->Side = EnumSideType::Player;
        _skill = std::make_unique<SkillBase>(1, shooter);
        _skill->Initialize();
        // The ticker uses both of its pointers unchecked, so they are set before the first Step.
        ticker = engine::SceneObject::Create("BulletTicker")->AddComponent<BulletTicker>();
        ticker->Module = bullets.get();
        ticker->Skill = _skill.get();
        for (int frame = 0; frame < WARM_FRAMES; ++frame)
            app->Step();
        return true;
    }

    // The list and hooks are cleared first, then the modules are deinitialised while the
    // application still exists. The module objects are freed after the application, since the
    // scene's ticker points at the projectile module. The null checks cover a Start that failed
    // early; the skill and the config rows go last, with the remaining members.
    ~Battle() {
        AliveEnemyList::ClearPools();
        SkillHooks::Reset();
        if (bullets)
            bullets->DeinitModule();
        if (_control)
            _control->DeinitModule();
        if (_effects)
            _effects->DeinitModule();
        app.reset();
        bullets.reset();
        _effects.reset();
        _pool.reset();
        _control.reset();
    }

    std::unique_ptr<engine::Application> app;
    std::unique_ptr<BulletModule> bullets;
    // Owned by its scene object, so it is usable only while the application lives.
    BulletTicker* ticker = nullptr;

private:
    // SkipWithError does not leave the calling function, so this returns false for Start to pass
    // on with a single return.
    bool Fail(benchmark::State& state, const char* why) {
        state.SkipWithError(why);
        return false;
    }

    benchsupport::BenchFolder _folder{"bench-battle-bullets"};
    std::unique_ptr<SkillConfig> _skillRows;
    std::unique_ptr<BulletConfig> _bulletRows;
    std::unique_ptr<GameObjectPool> _pool;
    std::unique_ptr<EffectModule> _effects;
    std::unique_ptr<GameControlModule> _control;
    std::unique_ptr<SkillBase> _skill;
    AliveEnemyList::Pool _enemies;
};

void BulletBattleFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    Battle battle;
    if (!battle.Start(state))
        return;
    // The starting values are read after the warm-up, which has already raised all of these
    // totals; the allocation count is read last, right before the loop.
    const long long hitsBefore = g_hits, soundsBefore = g_sounds, launchesBefore = battle.ticker->Launches;
    const double moduleBefore = battle.ticker->ModuleSeconds;
    const long long before = benchsupport::g_allocations.load();
    for (auto _ : state)
        battle.app->Step();
    // The library divides such a counter by the number of iterations: 1500 hits over 300 frames
    // are shown as 5.
    const auto perFrame = [](double total) {
        return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    };
    state.counters["allocs/frame"] =
        perFrame(static_cast<double>(benchsupport::g_allocations.load() - before));
    // Seconds become milliseconds before averaging: 0.12 s over 300 frames is 0.4 ms a frame.
    state.counters["module_ms"] = perFrame((battle.ticker->ModuleSeconds - moduleBefore) * 1000);
    state.counters["hits/frame"] = perFrame(static_cast<double>(g_hits - hitsBefore));
    state.counters["sounds/frame"] = perFrame(static_cast<double>(g_sounds - soundsBefore));
    state.counters["launches/frame"] =
        perFrame(static_cast<double>(battle.ticker->Launches - launchesBefore));
    // A single sample taken after the last frame, not an average.
    state.counters["live"] = static_cast<double>(BulletModule::LiveCount());
}
BENCHMARK(BulletBattleFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
