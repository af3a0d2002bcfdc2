// The crowded battle of the real game: the whole game, headless, on a copy of the real content
// whose level 1002 is one air wave of 300 enemies of the real kinds, spawned by the real waves,
// with 5,000 live projectiles of the real bullet rows (the player's flying up, the enemies'
// flying down) and every module ticking; nothing is drawn. Enemies and the player are kept from
// dying (healed every frame, and no kind blows itself up), so the crowd stays whole. Timed as whole frames. Targets: under 1.5 ms a frame on one
// core, and no heap allocation per frame once running (the "allocs/frame" counter).
// Beside it ("raw_collision_ms"), the engine's raw collision frame for the same colliders: the
// projectiles' batched overlap query and the physics world's sync and contact pass, nothing else.
#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "support/AllocationCounter.h"
#include "support/BenchFolder.h"
#include "support/EnterLevel.h"
#include "support/HeadlessGame.h"

#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/ISkillCaster.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillHooks.h"
#include "battle/world/BaseFlyObject.h"
#include "battle/world/BattleScene.h"
#include "battle/world/BulletHelper.h"
#include "battle/world/BulletModule.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/assets/ContentFile.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/config/BulletTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/SkillTemplate.h"
#include "framework/core/GameObjectPool.h"
#include "services/TrackHelper.h"

namespace {

constexpr int LEVEL = 1002;
constexpr int ENEMIES = 300;
constexpr int PROJECTILES = 5000;
constexpr int MAX_FRAMES = 1000;
// Every pool has grown to its high-water mark: projectiles and effects of every row, some of them
// still ending while their replacements fly, have come and gone many times.
constexpr int WARM_FRAMES = 1800;
// Frames after the timed ones whose collision work alone is timed.
constexpr int RAW_FRAMES = 60;
// Health no crowd of projectiles can take in a frame, given back every frame. A rammed enemy
// takes the player's full health, so the player's is kept at 1; the player takes the enemy's.
constexpr int UNHURT_ENEMY = 1000000;
constexpr int UNHURT_PLAYER = INT_MAX / 2;
constexpr int COLUMNS = 20;
// The muzzles' row, from the view's centre: inside the view and inside the distance from the
// camera at which a projectile ends.
constexpr float MUZZLE_HALF_WIDTH = 5;
constexpr float MUZZLE_HEIGHT = 8;
static_assert(MUZZLE_HALF_WIDTH < BattleScene::VIEW_WIDTH / 2 && MUZZLE_HEIGHT < BattleScene::VIEW_HEIGHT / 2);
static_assert(MUZZLE_HALF_WIDTH * MUZZLE_HALF_WIDTH + MUZZLE_HEIGHT * MUZZLE_HEIGHT <
              BaseFlyObject::CAMERA_DISTANCE_LIMIT * BaseFlyObject::CAMERA_DISTANCE_LIMIT);
// Spare projectiles parked in every pool the warming used, beyond its high-water mark so far,
// and the frames that then bring the crowd back to its steady mix.
constexpr int SPARE_PER_POOL = 128;
constexpr int REWARM_FRAMES = 600;

// The real air kinds, in turn (the supply runner is left out: it crosses the view and is gone).
constexpr int ENEMY_KINDS[] = {1101, 1102, 1103, 1104, 1105};
constexpr int PLAYER_BULLETS[] = {40001, 40002, 40003, 40004, 40005, 40011, 40012, 40013, 40014,
                                  40015, 40016, 40017, 40018, 40019, 40020, 40021, 40022};
constexpr int ENEMY_BULLETS[] = {40101, 40102, 40103, 40104, 40105};

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// One air end wave of every enemy at once, on a grid over the view.
std::string CrowdedLevel() {
    std::string points;
    for (int i = 0; i < ENEMIES; ++i) {
        const float x = -9 + 18 * static_cast<float>(i % COLUMNS) / (COLUMNS - 1);
        const float y = -3 + 12 * static_cast<float>(i / COLUMNS) / (ENEMIES / COLUMNS - 1);
        if (i)
            points += ",";
        points += "\"" + std::to_string(i) + R"(":{"S_GUID":"crowd_)" + std::to_string(i) +
                  R"(","Tran":{"l_Pos":{"x":")" + Number(x) + R"(","y":")" + Number(y) +
                  R"(","z":"0.00"},"l_Sca":{"x":"1.00","y":"1.00","z":"1.00"},)"
                  R"("l_Rot":{"x":"0.00","y":"0.00","z":"0.00"}},"SE_ID":)" +
                  std::to_string(ENEMY_KINDS[i % std::size(ENEMY_KINDS)]) +
                  R"(,"S_De":0,"L_Prop":{"E_Cou":0}})";
    }
    return R"({"B_Lay":{"B_Ty":1,"E_Cou":1,"0":{"Idx":1,"I_EW":1,"W_Ty":1,"S_De":0,"E_Cou":)" +
           std::to_string(ENEMIES) + R"(,"S_Da":{)" + points + "}}}}";
}

// Keeps 5,000 in flight, alternating the player's rows (up from below the view) and the
// enemies' (down from above it), and keeps every role whole.
class CrowdKeeper : public engine::Component {
public:
    SkillBase* PlayerSkill = nullptr;
    SkillBase* EnemySkill = nullptr;
    std::vector<const BulletTemplate*> PlayerRows;
    std::vector<const BulletTemplate*> EnemyRows;
    long long Launches = 0;

    void Update() override {
        if (BaseRole* player = PlayerModule::GetPlayerEntity())
            Heal(player, 1, UNHURT_PLAYER);
        if (const SpawnEnemyModule::EnemyPool* enemies = SpawnEnemyModule::TargetEnemies())
            for (const auto& enemy : *enemies)
                if (BaseRole* role = enemy.Get())
                    Heal(role, UNHURT_ENEMY, UNHURT_ENEMY);
        const engine::Camera* camera = engine::Camera::Main();
        const engine::Vector3 view = camera ? camera->GetTransform().Position() : engine::Vector3{};
        for (int tries = 0; BulletModule::LiveCount() < PROJECTILES && tries < PROJECTILES; ++tries)
            Launch(view);
    }

private:
    static void Heal(BaseRole* role, int maxHealth, int health) {
        if (BattleObjectInfo* info = role->PropertyInfo()) {
            info->SetMaxHealthPoint(maxHealth);
            info->SetHealthPoint(health);
        }
    }
    void Launch(engine::Vector3 view) {
        // A fixed walk over muzzles along the bottom and top of the view and headings into the
        // field. The muzzles stay within a projectile's distance of the camera, where the roles
        // shoot from: one launched beyond it would end on its first tick, unseen.
        const int n = static_cast<int>(_next++);
        const bool player = n % 2 == 0;
        const auto& rows = player ? PlayerRows : EnemyRows;
        if (rows.empty())
            return;
        BulletLaunch launch;
        launch.Skill = player ? PlayerSkill : EnemySkill;
        launch.Bullet = rows[static_cast<size_t>(n / 2) % rows.size()];
        const float along = static_cast<float>((n * 37) % 100) / 100;
        launch.Position = {view.x + MUZZLE_HALF_WIDTH * (2 * along - 1),
                           view.y + (player ? -MUZZLE_HEIGHT : MUZZLE_HEIGHT), 0};
        launch.HasRotation = true;
        const float heading = static_cast<float>((n * 53) % 60) - 30 + (player ? 0 : 180);
        launch.Rotation = engine::Quaternion::Euler(0, 0, heading);
        if (BulletModule::Launch(launch))
            ++Launches;
    }
    unsigned _next = 0;
};

class Battle {
public:
    bool Start(benchmark::State& state) {
        _folder.CopyRealContent();
        _folder.Write("LevelData/" + std::to_string(LEVEL) + ".json", CrowdedLevel());
        // The kinds as they are, but none blows itself up beside the player: the crowd stays whole.
        nlohmann::json enemies = nlohmann::json::parse(
            engine::ReadWholeFile(_folder.ContentDir() + "/Config/EnemyTemplate.json").Value());
        for (auto& row : enemies)
            row["BoomDistance"] = -1;
        _folder.Write("Config/EnemyTemplate.json", enemies.dump());
        app = benchsupport::StartHeadlessGame(_folder.DataDir(), _folder.ContentDir());
        if (!app)
            return Fail(state, "the application did not start");
        if (const std::string why = benchsupport::EnterLevelFromBoot(*app, LEVEL); !why.empty())
            return Fail(state, why.c_str());
        // The entrance is over: the battle runs and the wave comes all at once.
        GameControlModule::StartBattle();
        if (!StepUntil([] { return SpawnEnemyModule::SpawnedCount() >= ENEMIES; }))
            return Fail(state, "the wave did not spawn");

        // Every bullet row's projectile, loaded as a level's skills load theirs.
        for (int id : PLAYER_BULLETS)
            BulletHelper::PreloadResource(id);
        for (int id : ENEMY_BULLETS)
            BulletHelper::PreloadResource(id);
        bool loaded = false;
        AsyncLoadModule::DoLoad(EnumLoad::Cache, [&loaded] { loaded = true; });
        if (!StepUntil([&loaded] { return loaded; }))
            return Fail(state, "the projectiles did not load");

        auto* player = dynamic_cast<ISkillCaster*>(PlayerModule::GetPlayerEntity());
        ISkillCaster* enemy = nullptr;
        for (const auto& ref : *SpawnEnemyModule::TargetEnemies())
            if ((enemy = dynamic_cast<ISkillCaster*>(ref.Get())))
                break;
        const SkillTemplate* playerSkill = PlayerModule::GetPlayerSkills()[0];
        if (!player || !enemy || !playerSkill)
            return Fail(state, "no player or enemy to shoot");
        _playerSkill = std::make_unique<SkillBase>(playerSkill, player);
        _playerSkill->Initialize();
        _enemySkill = std::make_unique<SkillBase>(playerSkill, enemy);
        _enemySkill->Initialize();

        keeper = engine::SceneObject::Create("CrowdKeeper")->AddComponent<CrowdKeeper>();
        keeper->PlayerSkill = _playerSkill.get();
        keeper->EnemySkill = _enemySkill.get();
        for (int id : PLAYER_BULLETS)
            if (const BulletTemplate* row = BulletConfig::GetDataByKey(id))
                keeper->PlayerRows.push_back(row);
        for (int id : ENEMY_BULLETS)
            if (const BulletTemplate* row = BulletConfig::GetDataByKey(id))
                keeper->EnemyRows.push_back(row);
        for (int frame = 0; frame < WARM_FRAMES; ++frame)
            app->Step();
        // Spares in every pool, then every projectile parked at once, so each pool's queue and
        // parking place have had room for all it ever made; the crowd is back within a frame.
        TopUpPools();
        BulletModule::Clear();
        for (int frame = 0; frame < REWARM_FRAMES; ++frame)
            app->Step();
        if (GameControlModule::GetGameResult() != EnumGameResult::Undefined)
            return Fail(state, "the battle ended while warming");
        return true;
    }

    ~Battle() {
        app.reset();
        _playerSkill.reset();
        _enemySkill.reset();
        TrackHelper::Shutdown();
    }

    bool StepUntil(auto done) { return benchsupport::StepUntil(*app, done, MAX_FRAMES); }

    // The attack colliders of the live projectiles, as the projectile module asks with them.
    void LiveAttackColliders(std::vector<engine::Collider2D*>& colliders) const {
        colliders.clear();
        engine::SceneObject* layer = BattleScene::FindLayer(BattleScene::BATTLE_LAYER);
        if (!layer)
            return;
        _flying.clear();
        layer->GetComponentsInChildren(_flying, false);
        for (BaseFlyObject* bullet : _flying)
            if (engine::SceneObject* attack = bullet->GetSceneObject()->Find("AttackCollider"))
                if (auto* collider = attack->GetComponent<engine::Collider2D>())
                    colliders.push_back(collider);
    }

    std::unique_ptr<engine::Application> app;
    CrowdKeeper* keeper = nullptr;

private:
    // The live count of a row wanders (the enemies' own shots most), so a later frame may still
    // reach a new high and make a projectile: each pool is topped up, as a level that fills its
    // pools ahead would, so that the timed frames take parked ones.
    static void TopUpPools() {
        std::vector<BaseFlyObject*> taken;
        for (const BulletTemplate& row : BulletConfig::Instance()->Rows()) {
            if (!GameObjectPool::HasQueue(row.AssetAddress))
                continue;
            taken.clear();
            for (int i = 0; i < SPARE_PER_POOL; ++i)
                if (BaseFlyObject* bullet = GameObjectPool::GetObject<BaseFlyObject>(row.AssetAddress))
                    taken.push_back(bullet);
            for (BaseFlyObject* bullet : taken)
                GameObjectPool::ReleaseObject(bullet);
        }
    }

    bool Fail(benchmark::State& state, const char* why) {
        state.SkipWithError(why);
        return false;
    }

    benchsupport::BenchFolder _folder{"bench-battle-crowded"};
    std::unique_ptr<SkillBase> _playerSkill;
    std::unique_ptr<SkillBase> _enemySkill;
    mutable std::vector<BaseFlyObject*> _flying;
};

size_t AliveEnemies() {
    size_t alive = 0;
    if (const SpawnEnemyModule::EnemyPool* enemies = SpawnEnemyModule::TargetEnemies())
        for (const auto& enemy : *enemies)
            alive += enemy && !enemy->IsDead() ? 1 : 0;
    return alive;
}

// The engine's raw collision work of one frame of the battle, in milliseconds: the batched
// overlap query of the live projectiles' attack colliders and the physics world's sync and
// contact pass, over the same colliders, timed after a whole frame has moved them.
double RawCollisionMs(Battle& battle, int frames, double& colliders, double& hits) {
    constexpr size_t PER = 5; // results a projectile, as the projectile module asks
    std::vector<engine::Collider2D*> attack;
    attack.reserve(PROJECTILES * 2);
    std::vector<engine::Collider2D*> results(PROJECTILES * 2 * PER);
    std::vector<int> counts(PROJECTILES * 2);
    double seconds = 0;
    long long found = 0;
    size_t asked = 0;
    for (int frame = 0; frame < frames; ++frame) {
        battle.app->Step();
        battle.LiveAttackColliders(attack);
        asked += attack.size();
        engine::PhysicsWorld& world = engine::PhysicsWorld::Get();
        const auto start = std::chrono::steady_clock::now();
        found += world.OverlapColliders(attack, BulletModule::HitFilter(), results, PER, counts);
        world.Step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    colliders = static_cast<double>(asked) / frames;
    hits = static_cast<double>(found) / frames;
    return seconds * 1000 / frames;
}

void CrowdedBattleFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    Battle battle;
    if (!battle.Start(state))
        return;
    const long long launchesBefore = battle.keeper->Launches;
    size_t fewestEnemies = AliveEnemies(), fewestProjectiles = BulletModule::LiveCount();
    const long long before = benchsupport::g_allocations.load();
    for (auto _ : state) {
        battle.app->Step();
        fewestEnemies = std::min(fewestEnemies, AliveEnemies());
        fewestProjectiles = std::min(fewestProjectiles, BulletModule::LiveCount());
    }
    const auto perFrame = [](double total) {
        return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    };
    state.counters["allocs/frame"] =
        perFrame(static_cast<double>(benchsupport::g_allocations.load() - before));
    state.counters["launches/frame"] = perFrame(static_cast<double>(battle.keeper->Launches - launchesBefore));
    state.counters["enemies_min"] = static_cast<double>(fewestEnemies);
    // After the frame's launches: the ones that ended during the frame are made up at its start.
    state.counters["projectiles_min"] = static_cast<double>(fewestProjectiles);
    double colliders = 0, hits = 0;
    state.counters["raw_collision_ms"] = RawCollisionMs(battle, RAW_FRAMES, colliders, hits);
    state.counters["raw_colliders"] = colliders;
    state.counters["raw_hits"] = hits;
}
BENCHMARK(CrowdedBattleFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
