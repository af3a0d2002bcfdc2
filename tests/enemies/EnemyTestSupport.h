#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/EffectModule.h"
#include "battle/buffs/BuffContainer.h"
#include "battle/control/BattleMessages.h"
#include "battle/control/GameControlModule.h"
#include "battle/control/levelfile/SpawnPointData.h"
#include "battle/roles/BaseEnemy.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/ISkillCaster.h"
#include "battle/world/BaseSpawnPoint.h"
#include "battle/world/SpawnEnemyModule.h"
#include "enemies/EnemyComponents.h"
#include "enemies/base/EnemyHooks.h"
#include "engine/anim/SkeletonRegistration.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/config/BuffTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/ContentFileChecker.h"
#include "framework/config/EffectTemplate.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/config/SkillTemplate.h"
#include "framework/core/GameObjectPool.h"
#include "tests/battle/control/BattleControlTestSupport.h"

namespace enemytest {

// What a boss's health bar hears: the current health of every report, in order.
struct HealthBar {
    std::vector<int> heard;
    void OnChanged(BossHPChangedMessage* msg) { heard.push_back(msg->CurrentHP); }
};

// The player's craft as a role with health that records every hit it takes.
class TestCraft : public BaseRole {
public:
    void Setup(int health) {
        auto info = std::make_unique<BattleObjectInfo>();
        info->SetHealthPoint(health);
        info->SetMaxHealthPoint(health);
        SetPropertyInfo(std::move(info));
    }
    EnumSideType SideType() const override { return EnumSideType::Player; }
    void GetDamage(DamageResult damageResult) override {
        Hits.push_back(damageResult);
        PropertyInfo()->SetHealthPoint(PropertyInfo()->HealthPoint() - damageResult.Damage);
    }
    std::vector<DamageResult> Hits;
};

// A player-side caster that is not the craft: a leg, as far as the enemies can tell.
class TestLeg : public ISkillCaster {
public:
    explicit TestLeg(std::string weapon) : _weapon(std::move(weapon)) {}
    void ReceiveDamageInfo(DamageResult) override {}
    void PlayAnimationBySkill(int) override {}
    void SkillAnimationComplete() override {}
    engine::Collider2D* GetAttackCollider() override { return nullptr; }
    const std::vector<engine::Transform*>& GetShootPoint() override { return _none; }
    EnumSideType GetSide() const override { return EnumSideType::Player; }
    int GetAttackValue() const override { return 1; }
    std::string AttackerID() const override { return _weapon; }
    std::string AttackerWave() const override { return "Player"; }

private:
    std::string _weapon;
    std::vector<engine::Transform*> _none;
};

inline std::vector<int> g_sounds;

// An enemy template of the shipped shape: the kind's component, a skeleton-less body, the hit
// and attack colliders and a muzzle.
inline std::string EnemyTemplateText(const std::string& name, const std::string& component) {
    return R"({"name": ")" + name + R"(", "components": [)" + component + R"(], "children": [
      {"name": "Body", "rotation": [0, 180, 0], "children": [{"name": "ShootPoint", "position": [-0.5, 0, 0]}]},
      {"name": "HitCollider", "layer": 10, "components": [{"type": "CircleCollider2D", "radius": 0.4, "isTrigger": true}]},
      {"name": "AttackCollider", "components": [{"type": "CircleCollider2D", "radius": 0.45, "isTrigger": true}]}]})";
}

// Battle control with the enemies' components, their rows and templates loaded as a level loads
// them, a started battle, a craft with 5 health at the origin and the death effect's template.
// Tick() runs one frame and the wave module's update, which ticks every enemy.
class EnemyTest : public battletest::BattleControlTest {
protected:
    static constexpr const char* BURST = "Effect/TestBurst";

    void StartWith(const std::string& enemyRows,
                   const std::vector<std::pair<std::string, std::string>>& templates,
                   const std::string& skillRows = "[]") {
        ContentFileChecker::RegisterComponents();
        engine::RegisterSkeletonAssetKind(*engine::AssetStore::Instance());
        // A shipped template may come with the test: its skeleton comes with it.
        WriteContent("Skeletons/EnemyGunship.skel.json",
                     battletest::ReadSource("content/Skeletons/EnemyGunship.skel.json"));
        RegisterEnemyComponents();
        engine::TweenManager::Install(*_app).SeedShakes(7); // the hit flash and shake
        for (const auto& [address, text] : templates)
            WriteContent(address + ".json", text);
        ASSERT_TRUE(_enemyRows.ParseJson(enemyRows, "EnemyTemplate"));
        ASSERT_TRUE(_skillRows.ParseJson(skillRows, "SkillTemplate"));
        ASSERT_TRUE(_effectRows.ParseJson(
            R"([{"ID": 9003, "AssetAddress": "Effect/TestBurst", "Duration": 600, "HierachyType": 4}])",
            "EffectTemplate"));
        ASSERT_TRUE(_buffRows.ParseJson(R"([
            {"ID": 8601, "BuffType": 10, "Duration": 60000},
            {"ID": 8602, "BuffType": 13, "Duration": 60000},
            {"ID": 8603, "BuffType": 18, "Duration": 1000, "Param1": "1"}])",
                                        "BuffTemplate"));
        _effects.InitModule();
        WriteContent(std::string(BURST) + ".json",
                     R"({"name": "Burst", "components": [{"type": "EffectObject"}]})");
        AsyncLoadModule::RegisterLoadEvent(LoadRequest(BURST, EnumResourceType::GameObject));
        for (const auto& [address, text] : templates)
            AsyncLoadModule::RegisterLoadEvent(LoadRequest(address, EnumResourceType::GameObject));
        bool loaded = false;
        AsyncLoadModule::DoLoad(EnumLoad::Cache, [&loaded] { loaded = true; });
        for (int i = 0; i < 30 && !loaded; ++i)
            Frame();
        ASSERT_TRUE(loaded);
        ASSERT_EQ(AsyncLoadModule::FailedCount(), 0);
        engine::Random::Global().Seed(11);
        g_sounds.clear();
        EnemyHooks hooks;
        hooks.PlaySound = [](int id) { g_sounds.push_back(id); };
        EnemyHooks::Install(hooks);
        craft = engine::SceneObject::Create("Craft")->AddComponent<TestCraft>();
        craft->Setup(5);
        _player.Adopt(craft);
        GameControlModule::StartBattle();
    }
    // The battle becomes a ground battle: a level of that kind is entered and started.
    void EnterGroundBattle() {
        WriteContent("LevelData/9002.json", R"({"B_Lay": {"B_Ty": 2, "E_Cou": 0}})");
        EnterAndLoad(9002);
        ASSERT_EQ(GameControlModule::CurrentBattleType(), EnumBattleType::Ground);
        _player.Adopt(craft);
        GameControlModule::StartBattle();
    }
    void TearDown() override {
        EnemyHooks::Reset();
        SpawnEnemyModule::ClearLevel();
        _effects.DeinitModule();
        BattleControlTest::TearDown();
    }

    // A point of the standard waves at the position, with its guid.
    BaseSpawnPoint* Point(engine::Vector3 at, const std::string& guid) {
        auto* point = engine::SceneObject::Create("Point")->AddComponent<BaseSpawnPoint>();
        SpawnPointData data;
        data.spawnGuid = guid;
        data.transform.position = at;
        point->ReadData(data);
        point->GetTransform().SetPosition(at);
        return point;
    }
    // The row's enemy at the position, in the standard waves as a spawn point puts it there.
    template <class T> T* Spawn(int id, engine::Vector3 at, BaseSpawnPoint* point = nullptr) {
        const EnemyTemplate* row = EnemyConfig::GetDataByKey(id);
        EXPECT_NE(row, nullptr) << id;
        if (!row)
            return nullptr;
        engine::SceneObject* object = AsyncLoadModule::GetLoadedResource<engine::SceneObject>(row->Address);
        EXPECT_NE(object, nullptr) << row->Address;
        if (!object)
            return nullptr;
        object->GetTransform().SetPosition(at);
        auto* enemy = object->GetComponent<T>();
        EXPECT_NE(enemy, nullptr) << row->Address;
        if (!enemy)
            return nullptr;
        enemy->InitializeBySpawnPoint(point, row);
        SpawnEnemyModule::SpawnStandardWaveEnemy(enemy);
        return enemy;
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            _waves.Update();
        }
    }
    static bool IsAlive(const BaseEnemy* enemy) {
        for (const auto* pool : {SpawnEnemyModule::TargetEnemies(), SpawnEnemyModule::BackUpEnemies()})
            for (const auto& e : *pool)
                if (e.Get() == enemy)
                    return true;
        return false;
    }

    TestCraft* craft = nullptr;

private:
    EnemyConfig _enemyRows;
    SkillConfig _skillRows;
    EffectConfig _effectRows;
    BuffConfig _buffRows;
};

} // namespace enemytest
