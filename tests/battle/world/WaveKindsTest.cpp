/*
 * Checks when each kind of wave starts, spawns, clears and passes to the next, what holds it
 * still, and how waves are built from their records. The tests build WaveData in code, load it as
 * a level, and step frames with Tick while comparing spawn counts, clocks and kill counts. Waves
 * and enemies are reached through SpawnEnemyModule, while pausing, rewards and the end of a battle
 * go through GameControlModule. Both keep static state, so tests that play several levels in a row
 * clear both modules and run a frame between them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/world/AirWave.h"
#include "battle/world/BackUpWave.h"
#include "battle/world/BuildingWave.h"
#include "battle/world/GroundWave.h"
#include "battle/world/SpawnPointCreator.h"
#include "framework/config/EnemyTemplate.h"
#include "support/LogCapture.h"
#include "tests/battle/world/WaveTestSupport.h"

namespace battletest {
namespace {

using Kind = EnumWaveType;

// How the wave under test is started.
enum class Start { Battle, Trigger, BackUp, AttackBuilding };

// One wave and what it should do, frame by frame, once it has been started in the way its kind
// requires.
struct KindCase {
    const char* name;
    EnumBattleType battle;
    Kind kind;
    // Seconds from the wave's start until its spawn clock begins to run.
    float startDelay;
    // Seconds on the spawn clock, one entry for each point. The building of a building wave is not
    // among them.
    std::vector<float> pointDelays;
    Start start;
    // Enemies its points have spawned after each frame from its start.
    std::vector<int> spawnedByFrame;
    // Enemies the wave adds to the level's total. It is 0 for back-up waves, and for the building
    // wave it is 1 although two must die, since the building itself is left out.
    int targetCount;
    // A cleared back-up wave starts again at once.
    bool restartsWhenCleared;
};

// A frame is 1/60 s (about 0.0167): the delays sit between frame ends, so each lands on one frame.
// clang-format off
const KindCase KIND_CASES[] = {
    {"air, no start delay: delay-0 points spawn in the first frame",
     EnumBattleType::Air, Kind::AirWave, 0, {0, 0.03f}, Start::Battle, {1, 2, 2, 2}, 2, false},
    {"air, start delay 0.04: the frame that fills it only fills it",
     EnumBattleType::Air, Kind::AirWave, 0.04f, {0}, Start::Battle, {0, 0, 0, 1, 1}, 1, false},
    {"ground: starts at its trigger, no start delay",
     EnumBattleType::Ground, Kind::GroundWave, 0, {0, 0.03f}, Start::Trigger, {1, 2, 2}, 2, false},
    {"back-up, start delay 0.04",
     EnumBattleType::Ground, Kind::BackUpWave, 0.04f, {0, 0}, Start::BackUp, {0, 0, 0, 2, 2}, 0, true},
    {"building: starts when its building is attacked",
     EnumBattleType::Ground, Kind::BuildingWave, 0, {0.03f}, Start::AttackBuilding, {0, 1, 1}, 1, false},
};
// clang-format on

class WaveKindsTest : public WaveTest {};

// Each case loads a level, shows that the wave waits for its own start signal, starts it, compares
// the spawns of every frame, and then kills the enemies one at a time to see that only the last
// death clears the wave.
TEST_F(WaveKindsTest, EachKindStartsSpawnsAndClearsByItsRule) {
    for (const KindCase& c : KIND_CASES) {
        SCOPED_TRACE(c.name);
        std::vector<WaveData> waves;
        // In a Ground battle wave 1 is a ground wave that never spawns during the test.
        if (c.battle == EnumBattleType::Ground)
            waves.push_back(Wave(Kind::GroundWave, 1, {100}));
        // Ground battles already use index 1 for the filler wave, so triggered and building waves
        // take 2. A back-up wave can share index 1 because it is looked up separately from the
        // standard waves.
        const int index = c.start == Start::Battle || c.kind == Kind::BackUpWave ? 1 : 2;
        waves.push_back(Wave(c.kind, index, c.pointDelays, c.kind == Kind::AirWave, c.startDelay));
        Load(c.battle, waves);
        // The wave under test is added last, so it is at the back whether or not a filler wave
        // comes before it.
        BaseWave* wave = SpawnEnemyModule::WavesContainer().back().Get();
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->WaveType(), c.kind);
        EXPECT_EQ(wave->GetTargetCount(), c.targetCount);

        GameControlModule::StartBattle();
        // An air wave starts with the battle. The others must stay unstarted with their clock at 0
        // for three frames, which also shows that the start delay does not run down early.
        if (c.start != Start::Battle) {
            Tick(3);
            EXPECT_FALSE(wave->IsWaveStarted());
            EXPECT_EQ(SpawnedBy(wave), 0);
            EXPECT_EQ(wave->CurrentSpawnTime(), 0);
        }
        switch (c.start) {
        case Start::Battle:
            break;
        case Start::Trigger:
            StepOnTrigger(index);
            break;
        case Start::BackUp:
            SpawnEnemyModule::StartBackUp(true);
            break;
        case Start::AttackBuilding: {
            const auto* building = static_cast<BuildingWave*>(wave)->BuildingPoint;
            ASSERT_EQ(building->SpawnIndex(), 1) << "the building stands from the level's start";
            BaseEnemy* enemy = nullptr;
            // The building is recognised by its spawn point, so the search does not depend on its
            // place in the pool.
            for (const auto& ref : *SpawnEnemyModule::TargetEnemies())
                if (static_cast<BaseEnemy*>(ref.Get())->SpawnPoint() == building)
                    enemy = static_cast<BaseEnemy*>(ref.Get());
            AttackBuilding(enemy);
            break;
        }
        }
        EXPECT_TRUE(wave->IsWaveStarted());
        EXPECT_EQ(SpawnEnemyModule::GetWave(), wave);

        std::vector<int> spawned;
        // With delays 0 and 0.03 the clock reads about 0.017 and then 0.033, so the counts are 1,
        // 2. With a start delay of 0.04 the frames add up to 0.05 in the third, which only fills
        // the delay; the spawn clock first moves in the fourth, giving 0, 0, 0, 1.
        for (size_t frame = 0; frame < c.spawnedByFrame.size(); ++frame) {
            Tick();
            spawned.push_back(SpawnedBy(wave));
        }
        EXPECT_EQ(spawned, c.spawnedByFrame);

        std::vector<TestEnemy*> enemies = EnemiesOf(wave);
        // The building has no entry in pointDelays but must die too, so its wave needs one kill
        // more.
        const size_t kills = c.pointDelays.size() + (c.kind == Kind::BuildingWave ? 1 : 0);
        ASSERT_EQ(enemies.size(), kills);
        // Leaves the last enemy alive. Writing k + 1 < size rather than k < size - 1 avoids
        // unsigned wrap-around on an empty list.
        for (size_t k = 0; k + 1 < enemies.size(); ++k) {
            enemies[k]->Die();
            EXPECT_FALSE(wave->IsWaveTerminated()) << "after kill " << k + 1;
        }
        enemies.back()->Die();
        if (c.restartsWhenCleared) {
            EXPECT_TRUE(wave->IsWaveStarted());
            EXPECT_FALSE(wave->IsWaveTerminated());
            // The restart has to reset the points as well, or the wave would run again with
            // nothing to spawn.
            for (const BaseSpawnPoint* point : wave->SpawnPoints())
                EXPECT_FALSE(point->IsSpawned());
        } else {
            EXPECT_TRUE(wave->IsWaveTerminated());
        }
        SpawnEnemyModule::ClearLevel();
        GameControlModule::ClearLevel();
        Frame();
    }
}

// Lives outside the test because the listener is a lambda without captures, which cannot reach a
// local variable. The test empties it first, so a repeated run starts clean.
std::vector<int> g_finishedWaves;

TEST_F(WaveKindsTest, AnAirBattlePlaysItsWavesInOrderAndWinsOnceAtTheEndWave) {
    g_finishedWaves.clear();
    SpawnEnemyModule::SetWaveFinishedListener([](int waveIndex) { g_finishedWaves.push_back(waveIndex); });
    // The waves are listed as 2, 1, 3 to show that play follows their index and not their place in
    // the list.
    Load(EnumBattleType::Air, {Wave(Kind::AirWave, 2, {0, 0, 0}), Wave(Kind::AirWave, 1, {0, 0, 0, 0, 0}),
                               Wave(Kind::AirWave, 3, {0, 0}, true)});
    EXPECT_EQ(SpawnEnemyModule::TotalTargetCount(), 10);
    // Waves 1 and 2 hold 5 + 3 = 8 of the 10 targets, so the end wave begins at 0.8.
    EXPECT_FLOAT_EQ(SpawnEnemyModule::GetEndWaveProgress(), 0.8f);

    GameControlModule::StartBattle();
    for (int index = 1; index <= 3; ++index) {
        BaseWave* wave = SpawnEnemyModule::GetStandardWaveByIndex(index);
        // For waves 2 and 3 this is checked straight after the previous wave's last kill, so the
        // handover needs no frame of its own.
        EXPECT_EQ(SpawnEnemyModule::GetWave(), wave);
        EXPECT_EQ(SpawnEnemyModule::CurrentWaveIndex(), index);
        // The end wave is announced when wave 3 becomes current, and not again.
        EXPECT_EQ(_hud.endWaveStarts, index == 3 ? 1 : 0);
        Tick();
        for (TestEnemy* enemy : EnemiesOf(wave))
            enemy->Die();
        EXPECT_TRUE(wave->IsWaveTerminated());
    }
    // One entry for each kill, as kills so far and the total. The count runs on across waves
    // instead of starting over.
    const std::vector<std::pair<float, float>> progress = {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10},
                                                           {6, 10}, {7, 10}, {8, 10}, {9, 10}, {10, 10}};
    EXPECT_EQ(_hud.progress, progress);
    EXPECT_TRUE(SpawnEnemyModule::IsEndWaveFinish());
    EXPECT_EQ(g_finishedWaves, (std::vector<int>{1, 2, 3})) << "the tutorial hears of each cleared wave";

    // A cleared air wave's clock runs on, with nothing left to spawn.
    const BaseWave* first = SpawnEnemyModule::GetStandardWaveByIndex(1);
    const float clock = first->CurrentSpawnTime();
    Tick(10);
    EXPECT_EQ(Settlements(), 1);
    EXPECT_EQ(SpawnEnemyModule::FinishTargetCount(), 10);
    EXPECT_EQ(first->CurrentSpawnTime(), clock) << "the battle is over: nothing ticks";
}

TEST_F(WaveKindsTest, AClearedAirWaveWithoutANextOneSaysSoAndStartsNothing) {
    Load(EnumBattleType::Air, {Wave(Kind::AirWave, 1, {0})});
    GameControlModule::StartBattle();
    Tick();
    // Has to exist before the kill, since the error is logged during Die. The text says that all
    // enemies have been eliminated.
    testsupport::ExpectErrors expected{{"所有敌人消灭"}};
    EnemiesOf(SpawnEnemyModule::GetWave())[0]->Die();
    EXPECT_TRUE(expected.HasError({"所有敌人消灭"}));
    EXPECT_EQ(SpawnEnemyModule::CurrentWaveIndex(), 1);
    // The wave is cleared but was not marked as the end wave, so clearing it does not finish the
    // level.
    EXPECT_FALSE(SpawnEnemyModule::IsEndWaveFinish());
}

TEST_F(WaveKindsTest, ALevelWithoutAFirstWaveStartsNone) {
    // The battle begins with the wave whose index is 1. Wave 2 is not taken in its place, even as
    // the only wave and the end wave.
    Load(EnumBattleType::Air, {Wave(Kind::AirWave, 2, {0}, true)});
    GameControlModule::StartBattle();
    Tick(3);
    EXPECT_EQ(SpawnEnemyModule::GetWave(), nullptr);
    EXPECT_EQ(SpawnEnemyModule::SpawnedCount(), 0u);
}

TEST_F(WaveKindsTest, APointWhoseEnemyHasNoRowSpawnsNothingAndCountsAsSpawned) {
    // A second point, far off on the clock, gives the level something to load.
    WaveData wave = Wave(Kind::AirWave, 1, {100});
    // Inserted at the front so that the point without a row is SpawnPoints()[0], which is read
    // below.
    wave.spawnData.insert(wave.spawnData.begin(), Point(0, {}, NO_ROW_ENEMY));
    Load(EnumBattleType::Air, {wave});
    GameControlModule::StartBattle();
    testsupport::ExpectErrors expected{{"no enemy row 99"}};
    Tick(2);
    EXPECT_TRUE(expected.HasError({"no enemy row 99"}));
    const BaseSpawnPoint* point = SpawnEnemyModule::GetWave()->SpawnPoints()[0];
    EXPECT_TRUE(point->IsSpawned());
    // IsSpawned says the point has had its turn, while SpawnIndex stays 0 because no enemy came
    // out of it.
    EXPECT_EQ(point->SpawnIndex(), 0);
    EXPECT_EQ(SpawnEnemyModule::SpawnedCount(), 0u);
}

// A point whose enemy has no row counts as killed, without its loot, so the level is still won.
TEST_F(WaveKindsTest, APointWhoseEnemyHasNoRowCountsAsKilledAndTheLevelIsStillWon) {
    struct Case {
        const char* name;
        EnumBattleType battle;
        std::vector<WaveData> waves;
        // Every point of the waves played, whether or not it has an enemy row.
        int kills;
        // Each point carries 3 coins, but only those with a real enemy pay out: the first case has
        // three points and one real enemy, so 3 coins and not 9.
        int coins;
    };
    // Points are spaced 0.02 s apart, so three of them spawn at 0, 0.02 and 0.04 s, in different
    // frames.
    auto wave = [](Kind kind, int index, std::vector<int> enemies, bool endWave) {
        WaveData data = Wave(kind, index, {}, endWave);
        for (size_t i = 0; i < enemies.size(); ++i)
            data.spawnData.push_back(Point(0.02f * static_cast<float>(i), {{1001, 3}}, enemies[i]));
        return data;
    };
    // The ground level's second wave is never triggered: it gives the level something to load.
    const Case cases[] = {
        {"air: beside a real enemy", EnumBattleType::Air,
         {wave(Kind::AirWave, 1, {NO_ROW_ENEMY, ENEMY, NO_ROW_ENEMY}, true)}, 3, 3},
        {"air: a wave of none passes to the next", EnumBattleType::Air,
         {wave(Kind::AirWave, 1, {NO_ROW_ENEMY}, false), wave(Kind::AirWave, 2, {ENEMY}, true)}, 2, 3},
        {"ground: an end wave of none", EnumBattleType::Ground,
         {wave(Kind::GroundWave, 1, {NO_ROW_ENEMY, NO_ROW_ENEMY}, true), wave(Kind::GroundWave, 2, {ENEMY}, false)},
         2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.battle, c.waves);
        // The settlement count carries over from case to case, so each case is measured against
        // its own starting value.
        const int settled = Settlements();
        testsupport::ExpectErrors expected{{"no enemy row 99"}};
        GameControlModule::StartBattle();
        // The player kills whatever stands.
        for (int frame = 0; frame < 10; ++frame) {
            Tick();
            // Iterates over a copy because a death takes the enemy out of the pool, which would
            // disturb a loop over the pool itself.
            const SpawnEnemyModule::EnemyPool standing = *SpawnEnemyModule::TargetEnemies();
            for (const auto& ref : standing)
                if (auto* enemy = static_cast<TestEnemy*>(ref.Get()))
                    enemy->Die();
        }
        EXPECT_TRUE(expected.HasError({"no enemy row 99"}));
        EXPECT_TRUE(SpawnEnemyModule::IsEndWaveFinish());
        EXPECT_EQ(Settlements(), settled + 1);
        EXPECT_EQ(SpawnEnemyModule::FinishTargetCount(), c.kills);
        // When nothing was earned the reward must have no coin entry at all; a map holding a coin
        // entry of 0 would not compare equal.
        const GameControlModule::LootMap reward =
            c.coins ? GameControlModule::LootMap{{CurrencyDefine::Coin, c.coins}} : GameControlModule::LootMap{};
        EXPECT_EQ(GameControlModule::LevelReward(), reward) << "only a real kill grants loot";
        SpawnEnemyModule::ClearLevel();
        GameControlModule::ClearLevel();
        Frame();
    }
}

// What holds the waves and enemies still, and how it is lifted.
class WaveHaltTest : public WaveTest {
public:
    PlayingCutScenes cutScenes;
    // The halt and lift functions are not members of the fixture, so they need this public way to
    // the player.
    StubPlayer& Player() { return _player; }
};

// Plain function pointers suffice since the lambdas capture nothing; whatever they need comes from
// the fixture passed in.
struct HaltCase {
    const char* name;
    void (*halt)(WaveHaltTest&);
    void (*lift)(WaveHaltTest&);
};

// Each lift must fully undo its halt, because all cases run one after another on the same level
// and enemy.
const HaltCase HALT_CASES[] = {
    {"paused", [](WaveHaltTest&) { GameControlModule::PauseGame(); },
     [](WaveHaltTest&) { GameControlModule::ResumeGame(); }},
    {"a cut-scene plays", [](WaveHaltTest& t) { t.cutScenes.SetPlaying(true); },
     [](WaveHaltTest& t) { t.cutScenes.SetPlaying(false); }},
    {"the player's skill runs", [](WaveHaltTest& t) { t.Player().OnPlayerUseSkill(nullptr); },
     [](WaveHaltTest& t) { t.Player().OnPlayerSkillEnd(nullptr); }},
    {"the tutorial pauses enemies", [](WaveHaltTest&) { SpawnEnemyModule::SetPauseEnemy(true); },
     [](WaveHaltTest&) { SpawnEnemyModule::SetPauseEnemy(false); }},
};

TEST_F(WaveHaltTest, WavesAndEnemiesStandStillBeforeTheStartAndWhileHalted) {
    // The second point waits 5 s. The whole test runs for well under a second of battle, so that
    // point never spawns and the first enemy stays the only one.
    Load(EnumBattleType::Air, {Wave(Kind::AirWave, 1, {0, 5}, true)});
    BaseWave* wave = SpawnEnemyModule::GetStandardWaveByIndex(1);
    Tick(3);
    EXPECT_EQ(wave->CurrentSpawnTime(), 0) << "before the start";
    EXPECT_EQ(SpawnEnemyModule::SpawnedCount(), 0u);

    GameControlModule::StartBattle();
    Tick();
    TestEnemy* enemy = EnemyAt(SpawnEnemyModule::TargetEnemies(), 0);
    ASSERT_NE(enemy, nullptr);
    for (const HaltCase& c : HALT_CASES) {
        SCOPED_TRACE(c.name);
        const float clock = wave->CurrentSpawnTime();
        const int updates = enemy->updates;
        c.halt(*this);
        Tick(5);
        EXPECT_EQ(wave->CurrentSpawnTime(), clock);
        EXPECT_EQ(enemy->updates, updates);
        c.lift(*this);
        Tick();
        EXPECT_GT(wave->CurrentSpawnTime(), clock);
        // Exactly one more update: the five halted frames are dropped and not caught up on.
        EXPECT_EQ(enemy->updates, updates + 1);
    }
}

// Coins from both enemies add up to 3 + 4 = 7, and the 2 diamonds come from the first alone.
TEST_F(WaveKindsTest, EachKilledEnemysLootIsGrantedOnce) {
    WaveData wave = Wave(Kind::AirWave, 1, {}, true);
    wave.spawnData.push_back(Point(0, {{1001, 3}, {1002, 2}}));
    wave.spawnData.push_back(Point(0, {{1001, 4}}));
    Load(EnumBattleType::Air, {wave});
    const BaseSpawnPoint* point = SpawnEnemyModule::GetStandardWaveByIndex(1)->SpawnPoints()[0];
    EXPECT_EQ(point->GetLootAmountByType(EnumLoot::Diamond), 2);
    // A type the point does not carry gives 0.
    EXPECT_EQ(point->GetLootAmountByType(EnumLoot::Undefined), 0);

    GameControlModule::StartBattle();
    Tick();
    std::vector<TestEnemy*> enemies = EnemiesOf(SpawnEnemyModule::GetWave());
    ASSERT_EQ(enemies.size(), 2u);
    enemies[0]->Die();
    // A second death of the same enemy must not pay again, or the coins would come to 10.
    enemies[0]->Die();
    // Passing false to Die does not withhold the loot: these 4 coins are part of the 7.
    enemies[1]->Die(false);
    const GameControlModule::LootMap expected = {{CurrencyDefine::Coin, 7}, {CurrencyDefine::Diamond, 2}};
    EXPECT_EQ(GameControlModule::LevelReward(), expected);
}

TEST_F(WaveKindsTest, TheWavesAreBuiltUnderTheBattleLayerWithTheirNames) {
    Load(EnumBattleType::Ground, {Wave(Kind::GroundWave, 1, {0, 0}), Wave(Kind::BackUpWave, 1, {0}),
                                  Wave(Kind::BuildingWave, 2, {0}), Wave(Kind::AirWave, 3, {})});
    engine::SceneObject* layer = BattleScene::FindLayer(BattleScene::BATTLE_LAYER);
    std::vector<std::string> names;
    for (const engine::SceneObject* child : layer->Children()) {
        // The building's enemy hangs directly under the layer, beside the waves, and would add a
        // line of its own.
        if (child->GetComponent<BaseEnemy>())
            continue; // the building, which stands from the level's start
        std::string line = child->Name() + ":";
        for (const engine::SceneObject* grandChild : child->Children())
            line += " " + grandChild->Name();
        names.push_back(line);
    }
    // The trigger is a sibling that follows its ground wave, not a child of it. The back-up wave's
    // point is named after index 1, just like the first point of ground wave 1, so point names are
    // not unique across the level.
    const std::vector<std::string> expected = {"wave1: wave1_0 wave1_1", "WaveTrigger:", "BackUp: wave1_0",
                                               "wave2: wave2_building wave2_0", "Wave3:"};
    EXPECT_EQ(names, expected);
    // The ground, building and air waves are the standard ones; the back-up wave is counted apart.
    EXPECT_EQ(SpawnEnemyModule::GetStandardWaveCount(), 3);
    EXPECT_EQ(SpawnEnemyModule::GetBackupWaveCount(), 1);
    EXPECT_EQ(SpawnEnemyModule::GetBackUpWave()->WaveType(), Kind::BackUpWave);
    EXPECT_TRUE(SpawnEnemyModule::GetBackUpWave()->SpawnPoints()[0]->IsBackUp());
    EXPECT_EQ(SpawnEnemyModule::GetStandardWaveByIndex(2)->SpawnPoints()[0]->WaveName(), "2");

    const auto* building =
        static_cast<BuildingWave*>(SpawnEnemyModule::GetStandardWaveByIndex(2))->BuildingPoint;
    const std::vector<float> buildingX = {building->GetTransform().Position().x};
    EXPECT_EQ(SpawnEnemyModule::GetBuildingWavePositionX(), buildingX);
    // The battle has not started, so the building is the only enemy in the pool and sits at
    // position 0.
    const BaseEnemy* standing = static_cast<BaseEnemy*>((*SpawnEnemyModule::TargetEnemies())[0].Get());
    const engine::Vector3 at = standing->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.z, at.y / 10) << "height decides depth";
    EXPECT_EQ(standing->GetEnemyTemplate()->ID, ENEMY);
    EXPECT_EQ(standing->SpawnPoint(), building);
}

// Loading a record and reading it back must lose nothing. Delays, loot, position, scale and the
// end-wave mark are given distinct values, so a dropped field shows up as a difference.
TEST_F(WaveKindsTest, EachWaveGivesBackTheRecordItWasBuiltFrom) {
    WaveData building = Wave(Kind::BuildingWave, 2, {0.5f});
    building.buildingSpawn->loot = {{1002, 1}};
    building.buildingSpawn->transform.position = {6.5f, -1.25f, 0};
    WaveData air = Wave(Kind::AirWave, 3, {0, 1.5f}, true, 2.25f);
    air.spawnData[1].loot = {{1001, 4}, {1002, 2}};
    air.spawnData[1].transform.scale = {2, 2, 1};
    const std::vector<WaveData> waves = {Wave(Kind::GroundWave, 1, {0, 2}, true),
                                         Wave(Kind::BackUpWave, 1, {0.75f}), building, air,
                                         Wave(Kind::AirWave, 4, {})};
    Load(EnumBattleType::Ground, waves);
    const auto& built = SpawnEnemyModule::WavesContainer();
    ASSERT_EQ(built.size(), waves.size());
    // Built waves keep the order of the records, which lets them be compared index by index.
    for (size_t i = 0; i < waves.size(); ++i)
        EXPECT_EQ(built[i]->ToData(), waves[i]) << "wave " << i;
}

TEST_F(WaveKindsTest, TheEditorsNewPointsAreNamedByTheirWaveAndPlace) {
    engine::SceneObject* wave = engine::SceneObject::Create("Wave3");
    wave->GetTransform().SetPosition({4, 2, 0});
    const BaseSpawnPoint* first = SpawnPointCreator::GenerateBaseSpawnPointInEditor(wave, 3);
    const BaseSpawnPoint* building = SpawnPointCreator::GenerateBuildingSpawnPointInEditor(wave, 3);
    EXPECT_EQ(first->GetSceneObject()->Name(), "wave3_0");
    // The number is the count of points the wave already has, and a building made here takes the
    // next one, where a loaded level names it wave2_building.
    EXPECT_EQ(building->GetSceneObject()->Name(), "wave3_1");
    EXPECT_FALSE(first->IsBuilding());
    EXPECT_TRUE(building->IsBuilding());
    // A new point starts at its wave's own position. Its z stays 0 here; the rule that height
    // decides depth is not applied to it.
    EXPECT_EQ(building->GetTransform().Position(), (engine::Vector3{4, 2, 0}));
}

} // namespace
} // namespace battletest
