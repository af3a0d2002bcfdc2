/*
 * Provides the world in which the buff tests run: a role that records what is done to it, a player
 * module that can be pointed at such a role, and a fixture that starts a headless battle with
 * given buff rows. StartWith must have succeeded before MakeRole, MakePlayer or Frames is used.
 * Buffs act on the roles directly, while their requests to the world pass through the hooks into
 * the global recorders. Time moves only when a test calls Frames, which makes exact frame counts
 * possible.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/AnimationController.h"
#include "battle/animation/EffectModule.h"
#include "battle/animation/EffectObject.h"
#include "battle/buffs/BuffContainer.h"
#include "battle/buffs/BuffWorldHooks.h"
#include "battle/buffs/IBuffTarget.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/EnemyInfo.h"
#include "battle/roles/PlayerModule.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/config/BuffTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EffectTemplate.h"
#include "framework/core/GameObjectPool.h"

namespace bufftest {

// A role with a buff container, enemy stats and, unless it is the player, a buff-facing kind.
class TestRole : public BaseRole, public IBuffTarget {
public:
    // Has to run before any other use of the role, as Buffs and Info rely on what it installs.
    // Health and its limit start out equal.
    void Setup(EnumBuffTargetKind kind, int health, float speed) {
        _kind = kind;
        auto info = std::make_unique<EnemyInfo>();
        info->SetHealthPoint(health);
        info->SetMaxHealthPoint(health);
        info->SetMoveSpeed(speed);
        SetPropertyInfo(std::move(info));
        auto buffs = std::make_unique<BuffContainer>(this);
        // The plain pointer is taken before the move below, which leaves the local unique_ptr
        // empty. The base class then owns the container, and _buffs only looks at it.
        _buffs = buffs.get();
        _buffs->Initialize();
        _buffContainer = std::move(buffs);
        _animationController = std::make_shared<AnimationController>(GetSceneObject());
    }
    BuffContainer& Buffs() { return *_buffs; }
    // The unchecked cast is right only as long as the property info is the EnemyInfo installed by
    // Setup.
    EnemyInfo& Info() { return *static_cast<EnemyInfo*>(PropertyInfo()); }

    // The hit is stored first, so it is on record even when the teardown below follows. Health is
    // not held at zero: 1 minus a hit of 3 gives -2, which the tests rely on.
    void GetDamage(DamageResult damageResult) override {
        Hits.push_back(damageResult);
        Info().SetHealthPoint(Info().HealthPoint() - damageResult.Damage);
        // A dying role tears its buffs down at once, inside whatever hit it.
        if (TearDownOnDeath && IsDead())
            _buffs->Deinitialize();
    }
    // An ID of 0 means no buff and is ignored.
    void AddOnBuff(int buffID) override {
        if (buffID != 0)
            _buffs->AddBuff(buffID);
    }
    // Undefined marks a role that buffs cannot treat as a target, which is how MakePlayer sets up
    // the player.
    IBuffTarget* GetBuffTarget() override { return _kind == EnumBuffTargetKind::Undefined ? nullptr : this; }
    EnumBuffTargetKind BuffTargetKind() const override { return _kind; }
    void SetAlpha(float alpha) override {
        Alpha = alpha;
        // Counts each call, even one that sets the same value again, so a test can tell that a
        // buff never touched the alpha.
        ++AlphaChanges;
    }
    ISkillCaster* BuffCaster() override { return nullptr; }

    std::vector<DamageResult> Hits;
    float Alpha = 1;
    int AlphaChanges = 0;
    // Off by default, so a dead role keeps its buffs and a test can see how they behave on a dead
    // holder.
    bool TearDownOnDeath = false;

private:
    EnumBuffTargetKind _kind = EnumBuffTargetKind::Undefined;
    BuffContainer* _buffs = nullptr;
};

// The player module with a test role standing in for the craft.
class TestPlayerModule : public PlayerModule {
public:
    void SetEntity(BaseRole* entity) { _playerEntity = engine::Ref<BaseRole>(entity); }
};

// The hook fills this by position, so the order of the fields must stay that of the hook's
// arguments.
struct Spawn {
    int enemyID;
    engine::Vector3 position;
    float angle;
    bool underBattleLayer;
};
// Being inline, these are one set of variables for all test sources that include the header.
// StartWith clears them, so they still hold the last test's entries until the next one starts.
inline std::vector<Spawn> g_spawns;
// The row ID asked for and the role to be replaced. The role is not owned, so the pointer must not
// be followed after the test's world is gone.
inline std::vector<std::pair<int, BaseRole*>> g_chickens;
inline int g_summons = 0;
inline std::vector<int> g_healed;

// Effect 9007 lasts until its owner hands it back; 9001 lasts 1 (taken as seconds by buffs).
constexpr const char* EFFECTS = R"([
  {"ID": 9007, "AssetAddress": "Effects/Aura", "Duration": 0, "HierachyType": 1, "PositionOffset": "0,0.5",
   "RotationOffset": 0, "FollowBoneName": ""},
  {"ID": 9001, "AssetAddress": "Effects/Aura", "Duration": 1, "HierachyType": 1, "PositionOffset": "",
   "RotationOffset": 0, "FollowBoneName": ""}
])";

// Has to match the AssetAddress of the rows above, as the template is registered under it. Both
// rows share it, so their showings draw on the same pooled objects.
constexpr const char* AURA = "Effects/Aura";

// A headless battle that has started, with the buff rows given, the effect module and pool, a
// player module, and the world hooks recording what the buffs ask of the world.
class BuffTest : public ::testing::Test {
protected:
    // Returns void because gtest's fatal assertions need it; callers have to check for a failure
    // themselves. Each module is initialized before it is used, and the hooks are set last, after
    // the recorders have been cleared.
    void StartWith(const char* buffRows) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process ID and the test name keep tests that run at the same time out of each
        // other's directories.
        _root = std::filesystem::temp_directory_path() /
                ("battle-buffs-" + std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::create_directories(_root / "content");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the application starts.
        std::ofstream(_root / "content" / "settings.json") << "{}";
        engine::AppOptions options;
        options.headless = true;
        options.dataDir = (_root / "data").string();
        options.contentDir = (_root / "content").string();
        app = std::make_unique<engine::Application>(options);
        ASSERT_TRUE(app->Init());
        engine::PhysicsWorld::Install(*app);

        _buffTable = std::make_unique<BuffConfig>();
        ASSERT_EQ(_buffTable->ParseJson(buffRows, "BuffTemplate.json").Value(), EnumConfigLoadStatus::Loaded);
        _effectTable = std::make_unique<EffectConfig>();
        ASSERT_EQ(_effectTable->ParseJson(EFFECTS, "EffectTemplate.json").Value(),
                  EnumConfigLoadStatus::Loaded);

        pool = std::make_unique<GameObjectPool>();
        pool->InitModule();
        effects = std::make_unique<EffectModule>();
        effects->InitModule();
        auto aura = engine::ObjectTemplate::Parse(
            R"({"name": "Aura", "components": [{"type": "EffectObject"}]})", "Aura.json");
        // Fatal, because the template is dereferenced in the next step.
        ASSERT_TRUE(aura) << aura.Error().Text();
        GameObjectPool::RegisterTemplate(AURA, *aura);
        control = std::make_unique<GameControlModule>();
        control->InitModule();
        GameControlModule::StartBattle();
        player = std::make_unique<TestPlayerModule>();

        g_spawns.clear();
        g_chickens.clear();
        g_summons = 0;
        g_healed.clear();
        // The hooks capture nothing and only record, so no enemy is really spawned and no role is
        // added while the buffs are being ticked.
        BuffWorldHooks hooks;
        hooks.SpawnBackUpEnemy = [](int id, engine::Vector3 position, float angle, bool underBattleLayer) {
            g_spawns.push_back({id, position, angle, underBattleLayer});
        };
        hooks.SummonBackUpWave = [] { ++g_summons; };
        hooks.SpawnChickenized = [](int id, BaseRole* original) { g_chickens.emplace_back(id, original); };
        hooks.PlayerHealed = [](int health) { g_healed.push_back(health); };
        BuffWorldHooks::Set(hooks);
    }
    // Also runs after StartWith has stopped halfway, hence the checks for modules that were not
    // yet made. The hooks go first, so that buffs ending during the teardown no longer reach the
    // recorders.
    void TearDown() override {
        BuffWorldHooks::Reset();
        roles.clear();
        player.reset();
        if (control)
            control->DeinitModule();
        if (effects)
            effects->DeinitModule();
        _effectTable.reset();
        _buffTable.reset();
        app.reset();
        std::error_code ec;
        // The overload with an error code does not throw, so a directory that cannot be removed
        // does not fail the test.
        std::filesystem::remove_all(_root, ec);
    }

    // The returned pointer is not owned by the test. The role is also entered in roles, which is
    // what makes Frames tick its buffs; the size of that list gives each object its own name.
    TestRole* MakeRole(EnumBuffTargetKind kind, int health = 10, float speed = 2,
                       engine::Vector3 at = {10, 0, 0}) {
        engine::SceneObject* object = engine::SceneObject::Create("Role" + std::to_string(roles.size()));
        object->GetTransform().SetPosition(at);
        TestRole* role = object->AddComponent<TestRole>();
        role->Setup(kind, health, speed);
        roles.push_back(role);
        return role;
    }
    // The health of 5 is also the limit to which healing is cut. A later call points the module at
    // the new role, while the earlier one stays in the list and is still ticked.
    TestRole* MakePlayer(engine::Vector3 at = {0, 0, 0}) {
        TestRole* role = MakeRole(EnumBuffTargetKind::Undefined, 5, 2, at);
        player->SetEntity(role);
        return role;
    }

    // One battle frame: the clock, each role's buffs (as their owners tick them), the effects.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app->Step();
            // Adding a role during this loop would invalidate its iterators, so nothing that a
            // buff calls may use MakeRole.
            for (TestRole* role : roles)
                role->Buffs().UpdateByModule();
            // Comes after the buffs, so an effect started or ended by a buff in this frame is
            // already known here.
            effects->Update();
        }
    }

    static bool IsParked(const EffectHandle& handle) {
        // Being inactive is not enough: the object must also hang under the pool's parking object.
        return handle.Object && !handle.Object->ActiveSelf() &&
               handle.Object->Parent() == GameObjectPool::ParkingObject();
    }

    std::unique_ptr<engine::Application> app;
    std::unique_ptr<GameObjectPool> pool;
    std::unique_ptr<EffectModule> effects;
    std::unique_ptr<GameControlModule> control;
    std::unique_ptr<TestPlayerModule> player;
    std::vector<TestRole*> roles;

private:
    std::filesystem::path _root;
    std::unique_ptr<BuffConfig> _buffTable;
    std::unique_ptr<EffectConfig> _effectTable;
};

} // namespace bufftest
