/*
 * Kills enemies by hand in small loaded levels and checks what each death changes: the kill count,
 * the loot, the pool of standing enemies and the state of the wave. Most tests load waves, start
 * the battle and tick once so that delay-0 points spawn, and only then call Die. The results are
 * read from the static state of SpawnEnemyModule and GameControlModule, which the tests share, so
 * a test that loops over cases clears the level between them. Raw enemy pointers are good only
 * until the frame after a level is cleared, because that frame destroys the objects.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/world/BackUpWave.h"
#include "battle/world/GroundWave.h"
#include "battle/world/WaveTrigger.h"
#include "tests/battle/world/WaveTestSupport.h"

namespace battletest {
namespace {

using Kind = EnumWaveType;

class SpawnDeadTest : public WaveTest {
protected:
    // An air level whose end wave spawns `count` enemies in its first frame.
    std::vector<TestEnemy*> AirLevelWith(size_t count) {
        // The vector holds count zeros, one delay-0 point for each enemy, so a single frame brings
        // them all in.
        Load(EnumBattleType::Air, {Wave(Kind::AirWave, 1, std::vector<float>(count, 0), true)});
        GameControlModule::StartBattle();
        // This frame spawns the enemies and also ticks them, so each comes back with updates at 1.
        // The update counts expected below start from there.
        Tick();
        std::vector<TestEnemy*> enemies;
        for (size_t i = 0; i < count; ++i)
            enemies.push_back(EnemyAt(SpawnEnemyModule::TargetEnemies(), i));
        return enemies;
    }
};

// Both deaths happen inside the enemy's own tick, while the module is still walking its enemies.
// The second must change nothing: one kill, one deinitialize and 5 coins rather than 10.
TEST_F(SpawnDeadTest, AnEnemyThatDiesTwiceInOnePassIsCountedAndTakenDownOnce) {
    std::vector<TestEnemy*> enemies = AirLevelWith(3);
    // The loot is put on the spawn point after the enemy has spawned, which works because it is
    // looked up at death.
    enemies[0]->SpawnPoint()->LootProperties = {{EnumLoot::Coin, 5}};
    enemies[0]->onUpdate = [](TestEnemy& self) {
        self.Die();
        self.Die();
    };
    Tick();
    EXPECT_EQ(SpawnEnemyModule::FinishTargetCount(), 1);
    EXPECT_EQ(enemies[0]->deinitialized, 1);
    EXPECT_FALSE(enemies[0]->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(GameControlModule::LevelReward().at(CurrencyDefine::Coin), 5);
    EXPECT_EQ(SpawnEnemyModule::GetWave()->CurrentTerminatedPawn(), 1);
    // The others were ticked in the same pass, once each.
    EXPECT_EQ(enemies[1]->updates, 2);
    // One update from the spawning frame and one from this pass make 2. A skipped neighbour would
    // show 1, one ticked twice would show 3.
    EXPECT_EQ(enemies[2]->updates, 2);
    EXPECT_EQ(SpawnEnemyModule::TargetEnemies()->size(), 2u);
    EXPECT_EQ(SpawnEnemyModule::SpawnedCount(), 3u) << "the dead stay known until the level is cleared";
}

// What the second of four enemies does while it is ticked, and the ticks each of the four (and a
// newcomer, where there is one) has had after that pass.
struct ReentrantCase {
    const char* name;
    // Positions count from 0, and the enemy at position 1 does the killing. Position 0 has
    // therefore had its tick by then, while positions 2 and 3 still wait for theirs.
    std::vector<size_t> kills; // by position before the pass
    bool spawnsOne;
    // Totals since the spawn, so 2 means ticked in this pass and 1 means not reached alive. A
    // newcomer starts from 0, and its 1 comes from this pass.
    std::vector<int> updates;
};

// With kills {0, 1, 2} the expected updates are {2, 2, 1, 2}: 0 was ticked before it died, 1 was
// in its tick, 2 died before its turn, and 3 must still get its turn although three entries before
// it have gone.
const ReentrantCase REENTRANT_CASES[] = {
    {"kills itself", {1}, false, {2, 2, 2, 2}},
    {"kills one already ticked", {0}, false, {2, 2, 2, 2}},
    {"kills one not yet ticked", {2}, false, {2, 2, 1, 2}},
    {"kills itself and the ones on either side", {0, 1, 2}, false, {2, 2, 1, 2}},
    {"brings in a newcomer, ticked in the same pass", {}, true, {2, 2, 2, 2, 1}},
};

TEST_F(SpawnDeadTest, DeathsAndSpawnsDuringTheEnemyPassKeepItsPlace) {
    for (const ReentrantCase& c : REENTRANT_CASES) {
        SCOPED_TRACE(c.name);
        std::vector<TestEnemy*> enemies = AirLevelWith(4);
        ASSERT_EQ(enemies[3]->updates, 1);
        TestEnemy* newcomer = nullptr;
        bool done = false;
        // The hook refers to this iteration's locals, so the enemy must not be ticked once the
        // iteration is over; the clearing at the end of the loop body sees to that.
        enemies[1]->onUpdate = [&](TestEnemy&) {
            // std::exchange returns the old value, so the kills and the spawn happen on the first
            // call only.
            if (std::exchange(done, true))
                return;
            for (size_t kill : c.kills)
                enemies[kill]->Die();
            if (c.spawnsOne) {
                // The newcomer belongs to no wave's spawn point. Handing it to the module is
                // enough to have it initialized once and ticked with the others.
                newcomer = engine::SceneObject::Create("Newcomer")->AddComponent<TestEnemy>();
                SpawnEnemyModule::SpawnStandardWaveEnemy(newcomer);
            }
        };
        Tick();
        std::vector<int> updates;
        for (TestEnemy* enemy : enemies)
            updates.push_back(enemy->updates);
        if (newcomer) {
            updates.push_back(newcomer->updates);
            EXPECT_EQ(newcomer->initialized, 1);
        }
        EXPECT_EQ(updates, c.updates);
        EXPECT_EQ(SpawnEnemyModule::FinishTargetCount(), static_cast<int>(c.kills.size()));
        // For example, three kills leave 4 - 3 = 1 standing, and the newcomer case gives 4 - 0 + 1
        // = 5.
        EXPECT_EQ(SpawnEnemyModule::TargetEnemies()->size(), 4 - c.kills.size() + (c.spawnsOne ? 1 : 0));
        GameControlModule::ClearLevel();
        Frame();
    }
}

// Follows a back-up wave through its life: started by the fall of ground wave 1, restarted each
// time it is wiped out, stopped by the trigger of wave 2, and finally summoned beside that wave.
TEST_F(SpawnDeadTest, TheReinforcementsRestartUntilTheNextGroundWaveIsTriggered) {
    Load(EnumBattleType::Ground, {Wave(Kind::GroundWave, 1, {0}), Wave(Kind::BackUpWave, 1, {0, 0}),
                                  Wave(Kind::GroundWave, 2, {0}, true)});
    EXPECT_EQ(SpawnEnemyModule::TotalTargetCount(), 2) << "reinforcements are not counted";
    BaseWave* first = SpawnEnemyModule::GetStandardWaveByIndex(1);
    BaseWave* backUp = SpawnEnemyModule::GetBackUpWave();
    BaseWave* second = SpawnEnemyModule::GetStandardWaveByIndex(2);
    GameControlModule::StartBattle();
    Tick();
    // Wave 1 has a single enemy, so this death clears it and makes the back-up wave current at
    // once, without a frame in between.
    EnemiesOf(first)[0]->Die();
    EXPECT_EQ(SpawnEnemyModule::GetWave(), backUp);
    EXPECT_TRUE(backUp->IsWaveStarted());

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Tick();
        std::vector<TestEnemy*> reinforcements = EnemiesOf(backUp);
        ASSERT_EQ(reinforcements.size(), 2u);
        // SpawnedBy adds up over restarts: 2 after the first round, 4 after the second.
        EXPECT_EQ(SpawnedBy(backUp), 2 * round);
        // Summoning while reinforcements live does nothing.
        SpawnEnemyModule::SummonBackUpWave();
        Tick();
        EXPECT_EQ(SpawnedBy(backUp), 2 * round);
        for (TestEnemy* enemy : reinforcements)
            enemy->Die();
        EXPECT_FALSE(backUp->IsWaveTerminated()) << "all fell: they come again";
    }
    // Four reinforcements have died by now, yet only the enemy of ground wave 1 counts.
    EXPECT_EQ(SpawnEnemyModule::FinishTargetCount(), 1);

    // The restarted wave spawns a third pair here, so there are living reinforcements when the
    // trigger is stepped on.
    Tick();
    ASSERT_EQ(EnemiesOf(backUp).size(), 2u);
    StepOnTrigger(2);
    EXPECT_EQ(SpawnEnemyModule::GetWave(), second);
    EXPECT_TRUE(backUp->IsWaveTerminated());
    EXPECT_FALSE(backUp->IsWaveStarted());
    EXPECT_EQ(_hud.endWaveStarts, 1);
    Tick(3);
    // Three pairs make 6, and the extra frames must not add to them.
    EXPECT_EQ(SpawnedBy(backUp), 6) << "stopped reinforcements spawn no more";
    for (TestEnemy* enemy : EnemiesOf(backUp))
        enemy->Die();
    EXPECT_TRUE(backUp->IsWaveTerminated()) << "not the wave being fought: no restart";

    // The summoning buff brings them back without making them the wave being fought.
    SpawnEnemyModule::SummonBackUpWave();
    EXPECT_TRUE(backUp->IsWaveStarted());
    EXPECT_EQ(SpawnEnemyModule::GetWave(), second);

    EnemiesOf(second)[0]->Die();
    // The settlement does not have to come with the last death; ten frames leave it time to
    // arrive, and the count shows that it comes only once.
    Tick(10);
    EXPECT_EQ(Settlements(), 1);
    EXPECT_TRUE(_hud.progress.empty()) << "a Ground battle's progress is the player's distance";
}

TEST_F(SpawnDeadTest, ATriggerStartsOnlyItsOwnUnstartedWaveOnceTheBattleRuns) {
    // Wave 1 waits 100 seconds for its only enemy, so it stays uncleared and cannot be what starts
    // wave 2.
    Load(EnumBattleType::Ground, {Wave(Kind::GroundWave, 1, {100}), Wave(Kind::GroundWave, 2, {0})});
    BaseWave* second = SpawnEnemyModule::GetStandardWaveByIndex(2);
    StepOnTrigger(2);
    EXPECT_FALSE(second->IsWaveStarted()) << "before the battle starts";
    GameControlModule::StartBattle();
    StepOnTrigger(2);
    EXPECT_TRUE(second->IsWaveStarted());
    Tick();
    EnemiesOf(second)[0]->Die();
    ASSERT_TRUE(second->IsWaveTerminated());
    StepOnTrigger(2);
    EXPECT_TRUE(second->IsWaveTerminated()) << "a cleared ground wave never starts again";
    EXPECT_EQ(SpawnedBy(second), 1);
}

TEST_F(SpawnDeadTest, TheLevelsTeardownLeavesNothingBehind) {
    Load(EnumBattleType::Ground, {Wave(Kind::GroundWave, 1, {0, 0}), Wave(Kind::BackUpWave, 1, {0}),
                                  Wave(Kind::BuildingWave, 2, {0})});
    GameControlModule::StartBattle();
    Tick();
    std::vector<TestEnemy*> enemies = EnemiesOf(SpawnEnemyModule::GetWave());
    ASSERT_EQ(enemies.size(), 2u);
    enemies[0]->Die();
    SpawnEnemyModule::SetCurrentBoss(enemies[1]);
    // Unlike raw pointers, these references turn false when their object is destroyed, so they can
    // still be asked after the frame below.
    engine::Ref<TestEnemy> dead = enemies[0], alive = enemies[1];
    auto* ground = static_cast<GroundWave*>(SpawnEnemyModule::GetStandardWaveByIndex(1));
    engine::Ref<engine::SceneObject> trigger = ground->GetWaveTrigger()->GetSceneObject();

    SpawnEnemyModule::ClearLevel();
    // The objects outlive ClearLevel until the next frame, so the counters have to be read before
    // Frame runs.
    EXPECT_EQ(dead->deinitialized, 1) << "taken down once, by its death";
    EXPECT_EQ(alive->deinitialized, 1);
    EXPECT_EQ(SpawnEnemyModule::CurrentBoss(), nullptr);
    Frame();
    EXPECT_FALSE(dead);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(trigger);
    EXPECT_TRUE(BattleScene::FindLayer(BattleScene::BATTLE_LAYER)->Children().empty());
    EXPECT_TRUE(SpawnEnemyModule::WavesContainer().empty());
    EXPECT_EQ(SpawnEnemyModule::GetWave(), nullptr);
    EXPECT_EQ(SpawnEnemyModule::CurrentWaveIndex(), 0);
    EXPECT_EQ(SpawnEnemyModule::FinishTargetCount(), 0);
    EXPECT_EQ(SpawnEnemyModule::SpawnedCount(), 0u);
    std::vector<BaseRole*> targets;
    SpawnEnemyModule::GetAliveEnemies(targets);
    EXPECT_TRUE(targets.empty());
    // With no waves left the progress reads 1, not 0.
    EXPECT_EQ(SpawnEnemyModule::GetEndWaveProgress(), 1);
}

TEST_F(SpawnDeadTest, TheBuildingCountsInItsWaveButIsLeftToItsOwnDeath) {
    Load(EnumBattleType::Ground, {Wave(Kind::GroundWave, 1, {100}), Wave(Kind::BuildingWave, 2, {0})});
    GameControlModule::StartBattle();
    // No frame has run yet: the building is in the pool before its wave starts, and it is the only
    // enemy there.
    TestEnemy* building = EnemyAt(SpawnEnemyModule::TargetEnemies(), 0);
    ASSERT_NE(building, nullptr);
    BaseWave* wave = SpawnEnemyModule::GetStandardWaveByIndex(2);
    AttackBuilding(building);
    EXPECT_EQ(SpawnEnemyModule::GetWave(), wave);
    Tick();
    // The building entered the pool first, so the last of the wave's enemies is the one its point
    // spawned.
    EnemiesOf(wave).back()->Die();
    EXPECT_FALSE(wave->IsWaveTerminated());
    building->Die();
    EXPECT_TRUE(wave->IsWaveTerminated());
    // Other enemies are deinitialized and switched off when they die. The building is neither,
    // though its death counts as a kill and ends the wave.
    EXPECT_EQ(building->deinitialized, 0);
    EXPECT_TRUE(building->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(SpawnEnemyModule::FinishTargetCount(), 2);
}

TEST_F(SpawnDeadTest, ALevelFileLoadedByBattleControlIsPlayedToItsWin) {
    // The first point writes its position as strings and the second as numbers. The points have
    // delays 0 and 0.5, and only the first carries loot.
    WriteContent("LevelData/9201.json", R"({"B_Lay": {"B_Ty": 1, "E_Cou": 1, "0": {
        "Idx": 1, "I_EW": 1, "W_Ty": 1, "S_De": 0, "E_Cou": 2, "S_Da": {
        "0": {"S_GUID": "9201_w1_0", "SE_ID": 1, "S_De": 0, "L_Prop": {"E_Cou": 1, "0": {"L_Def": 1001, "L_Amo": 2}},
              "Tran": {"l_Pos": {"x": "3.00", "y": "2.00", "z": "0.00"}, "l_Sca": {"x": 1, "y": 1, "z": 1},
                       "l_Rot": {"x": 0, "y": 0, "z": 0}}},
        "1": {"S_GUID": "9201_w1_1", "SE_ID": 1, "S_De": 0.5, "L_Prop": {"E_Cou": 0},
              "Tran": {"l_Pos": {"x": -3, "y": -2, "z": 0}, "l_Sca": {"x": 1, "y": 1, "z": 1},
                       "l_Rot": {"x": 0, "y": 0, "z": 0}}}}}}})");
    EnterAndLoad(9201);
    ASSERT_EQ(GameControlModule::LevelLoadStatus(), EnumLevelLoadState::Complete);
    EXPECT_EQ(SpawnEnemyModule::TotalTargetCount(), 2);
    // Here the battle is started by the message that the player has entered, not by a direct
    // StartBattle call.
    GameControlModule::DispatchMsg(GameMessagePool::Get<PlayerEnterCompleteMessage>());
    ASSERT_NE(SpawnEnemyModule::GetWave(), nullptr);
    // Forty frames of 1/60 s are about 0.67 s, enough to pass the second point's delay of 0.5 s.
    Tick(40);
    std::vector<TestEnemy*> enemies = EnemiesOf(SpawnEnemyModule::GetWave());
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(enemies[0]->SpawnPoint()->GUID(), "9201_w1_0");
    // The file gives z as 0.00; the enemy stands at 0.2 because depth is taken from height, 2 /
    // 10.
    EXPECT_EQ(enemies[0]->GetTransform().Position(), (engine::Vector3{3, 2, 0.2f}));
    for (TestEnemy* enemy : enemies)
        enemy->Die();
    Tick(10);
    EXPECT_EQ(Settlements(), 1);
    EXPECT_EQ(GameControlModule::GetGameResult(), EnumGameResult::Win);
    EXPECT_EQ(GameControlModule::LevelReward().at(CurrencyDefine::Coin), 2);
}

} // namespace
} // namespace battletest
