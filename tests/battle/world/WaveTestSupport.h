#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/BattleAnimationModule.h"
#include "battle/control/BattleMessages.h"
#include "battle/control/GameControlModule.h"
#include "battle/control/levelfile/BattleLayerData.h"
#include "battle/roles/BaseEnemy.h"
#include "battle/roles/PlayerMessages.h"
#include "battle/world/BaseSpawnPoint.h"
#include "battle/world/BaseWave.h"
#include "battle/world/BattleScene.h"
#include "battle/world/EndWaveStartMessage.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/core/GameMessagePool.h"
#include "framework/ui/UIModule.h"
#include "tests/battle/control/BattleControlTestSupport.h"

namespace battletest {

// An enemy that dies when the test says so, or when its own tick says so, and counts what the
// waves did to it.
class TestEnemy : public BaseEnemy {
public:
    static constexpr const char* TYPE = "TestEnemy";

    void Initialize() override { ++initialized; }
    void Deinitialize() override { ++deinitialized; }
    void UpdateByModule() override {
        ++updates;
        if (onUpdate)
            onUpdate(*this);
    }
    void LateUpdateByModule() override { ++lateUpdates; }
    void Die(bool destroy = true) { SpawnEnemyModule::SpawnDead(this, destroy); }

    int initialized = 0;
    int deinitialized = 0;
    int updates = 0;
    int lateUpdates = 0;
    std::function<void(TestEnemy&)> onUpdate;
};

class PlayingCutScenes : public BattleAnimationModule {
public:
    void SetPlaying(bool playing) { _isPlay = playing; }
};

// Counts what the battle HUD hears.
struct HudListener {
    int endWaveStarts = 0;
    std::vector<std::pair<float, float>> progress;
    void OnEndWave(EndWaveStartMessage*) { ++endWaveStarts; }
    void OnProgress(LevelProgressUpdateMessage* msg) {
        progress.emplace_back(msg->FinishTarget, msg->TotalTarget);
    }
};

// Battle control with the battle scene, the real wave module, an enemy row (id 1) whose template
// is a TestEnemy and a craft tagged "Player" that can touch ground triggers. Tick() runs one
// frame and the wave module's two updates, as the game module centre does.
class WaveTest : public BattleControlTest {
protected:
    static constexpr int ENEMY = 1;
    static constexpr int NO_ROW_ENEMY = 99;

    void SetUp() override {
        BattleControlTest::SetUp();
        engine::ComponentRegistry::Register<TestEnemy>(TestEnemy::TYPE);
        WriteContent("Enemy/TestEnemy.prefab.json",
                     R"({"name": "TestEnemy", "components": [{"type": "TestEnemy"}]})");
        ASSERT_TRUE(_enemies.ParseJson(R"([{"ID": 1, "Address": "Enemy/TestEnemy"}])", "EnemyTemplate"));
        _scene = BattleScene::Build();
        _spawner = std::make_unique<SpawnEnemyModule>();
        _spawner->InitModule();
        _ui = std::make_unique<UIModule>();
        UIModule::AddMsgListener<EndWaveStartMessage>(&_hud, &HudListener::OnEndWave);
        GameControlModule::AddMsgListener<LevelProgressUpdateMessage>(&_hud, &HudListener::OnProgress);
        _craft = engine::SceneObject::Create("PlayerCraft");
        _craft->SetTag("Player");
        _craft->AddComponent<engine::BoxCollider2D>();
        _craft->GetTransform().SetPosition({-100, 0, 0});
    }
    void TearDown() override {
        SpawnEnemyModule::ClearLevel();
        SpawnEnemyModule::SetWaveFinishedListener(nullptr);
        _spawner->DeinitModule();
        BattleControlTest::TearDown();
    }

    static SpawnPointData Point(float delay, std::vector<LootPropertyData> loot = {}, int enemy = ENEMY) {
        static int serial = 0;
        SpawnPointData point;
        point.spawnGuid = "p" + std::to_string(++serial);
        point.transform.position = {static_cast<float>(serial % 7), 1, 0};
        point.spawnEnemyId = enemy;
        point.spawnDelay = delay;
        point.loot = std::move(loot);
        return point;
    }
    static WaveData Wave(EnumWaveType type, int index, std::vector<float> pointDelays, bool endWave = false,
                         float startDelay = 0) {
        WaveData wave;
        wave.waveType = type;
        wave.index = index;
        wave.isEndWave = endWave;
        wave.spawnDelay = startDelay;
        for (float delay : pointDelays)
            wave.spawnData.push_back(Point(delay));
        if (type == EnumWaveType::GroundWave) {
            wave.waveTrigger.emplace();
            wave.waveTrigger->transform.position = {10.0f * static_cast<float>(index), 0, 0};
        }
        if (type == EnumWaveType::BuildingWave)
            wave.buildingSpawn = Point(0);
        return wave;
    }

    // The level's load as battle control runs it: waves built, assets loaded, waves initialised.
    void Load(EnumBattleType type, std::vector<WaveData> waves) {
        BattleLayerData layer;
        layer.battleType = static_cast<int>(type);
        layer.waves = std::move(waves);
        SpawnEnemyModule::LoadLevel(layer);
        bool loaded = false;
        AsyncLoadModule::DoLoad(EnumLoad::Cache, [&loaded] { loaded = true; });
        for (int i = 0; i < 30 && !loaded; ++i)
            Frame();
        ASSERT_TRUE(loaded);
        ASSERT_EQ(AsyncLoadModule::FailedCount(), 0);
        SpawnEnemyModule::InitializeWave();
        SpawnEnemyModule::GetTargetCount();
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            _spawner->Update();
            _spawner->LateUpdate();
        }
    }
    // Walks the craft into the trigger of the ground wave and lets the contact be seen.
    void StepOnTrigger(int waveIndex) {
        _craft->GetTransform().SetPosition({10.0f * static_cast<float>(waveIndex), 0, 0});
        Frame();
        _craft->GetTransform().SetPosition({-100, 0, 0});
        Frame();
    }
    static void AttackBuilding(BaseEnemy* building) {
        auto* msg = GameMessagePool::Get<PlayerAttackBuildingMessage>();
        msg->Assemble(building);
        GameControlModule::DispatchMsg(msg);
    }

    static TestEnemy* EnemyAt(const SpawnEnemyModule::EnemyPool* pool, size_t index) {
        return pool && index < pool->size() ? static_cast<TestEnemy*>((*pool)[index].Get()) : nullptr;
    }
    // The living enemies spawned by the wave's points (and its building, for a building wave).
    static std::vector<TestEnemy*> EnemiesOf(const BaseWave* wave) {
        std::vector<TestEnemy*> found;
        for (const SpawnEnemyModule::EnemyPool* pool :
             {SpawnEnemyModule::TargetEnemies(), SpawnEnemyModule::BackUpEnemies()})
            for (const auto& ref : *pool)
                if (auto* enemy = static_cast<TestEnemy*>(ref.Get());
                    enemy && wave->ContainsPoint(enemy->SpawnPoint()))
                    found.push_back(enemy);
        return found;
    }
    static int SpawnedBy(const BaseWave* wave) {
        int spawned = 0;
        for (const BaseSpawnPoint* point : wave->SpawnPoints())
            spawned += point->SpawnIndex();
        return spawned;
    }
    int Settlements() const {
        return static_cast<int>(std::count(_flow.lines.begin(), _flow.lines.end(), "settlement"));
    }

    EnemyConfig _enemies;
    engine::SceneObject* _scene = nullptr;
    engine::SceneObject* _craft = nullptr;
    std::unique_ptr<UIModule> _ui;
    HudListener _hud;
    // Made after the base's stand-in, so that it is the wave module while the test runs.
    std::unique_ptr<SpawnEnemyModule> _spawner;
};

} // namespace battletest
