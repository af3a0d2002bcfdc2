/*
 * Drives GameControlModule through its static calls and checks saved progress, the win or lose
 * judgement, pausing, loot and weapon unlocks. A test sets the state that the module reads, namely
 * the adopted craft, the end wave flag, the settings flag or the saved progress, then makes the
 * call and reads the result back from the module or from StubFlow's lists. The end of a battle is
 * judged by a delayed routine, so those tests must run frames before they look at the outcome.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/AnimationCueHooks.h"
#include "battle/control/GameControlModule.h"
#include "battle/world/GreyedOutEffect.h"
#include "support/LogCapture.h"
#include "tests/battle/control/BattleControlTestSupport.h"

namespace battletest {
namespace {

// 0.1 s of battle time at the fixed 1/60 s frame.
constexpr int JUDGE_FRAMES = 6;

using GameControlTest = BattleControlTest;

TEST_F(GameControlTest, CompletingALevelAdvancesTheSavedProgress) {
    struct Case {
        int level, chapter, nextLevel, nextChapter;
    };
    // Three kinds of step: 1005 moves on within chapter 1, 1006 is the last level of its chapter
    // and leads to 2001 in chapter 2, and 10006 has nothing after it and stays where it is.
    for (const Case& c : {Case{1005, 1, 1006, 1}, Case{1006, 1, 2001, 2}, Case{10006, 10, 10006, 10}}) {
        SCOPED_TRACE(c.level);
        SetProgress(c.level, c.chapter);
        _flow.lines.clear();
        GameControlModule::LevelComplete();
        EXPECT_EQ(GameControlModule::GetCurrenLevel(), c.nextLevel);
        EXPECT_EQ(GameControlModule::GetCurrentChapter(), c.nextChapter);
        // The progress is reported even when it did not move: completing 10006 still sends
        // progress_id=10006.
        EXPECT_EQ(_flow.lines, std::vector<std::string>{"progress_id=" + std::to_string(c.nextLevel)});
    }
}

// Nothing is written to the save first, so these are the values given for progress keys that are
// not there.
TEST_F(GameControlTest, AFreshSaveStandsAtTheFirstLevel) {
    EXPECT_EQ(GameControlModule::GetCurrenLevel(), 1001);
    EXPECT_EQ(GameControlModule::GetCurrentChapter(), 1);
}

TEST_F(GameControlTest, TheJudgementWeighsDeathAgainstTheEndWave) {
    struct Case {
        bool dead, endDone;
        EnumGameResult before, after;
    };
    // The result carries over from one case to the next, so the case that begins at Undefined has
    // to come first. Winning has priority: with the end wave done, a dead player still wins.
    const Case cases[] = {
        {true, true, EnumGameResult::Undefined, EnumGameResult::Win}, // died after the end wave
        {true, false, EnumGameResult::Win, EnumGameResult::Lose},
        {false, true, EnumGameResult::Lose, EnumGameResult::Win},
        {false, false, EnumGameResult::Win, EnumGameResult::Win}, // neither: the result stays
    };
    StubCraft craft(_journal);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dead) + std::to_string(c.endDone));
        // Reach the "before" result the way the game does.
        _player.Adopt(c.before == EnumGameResult::Lose ? &craft : nullptr);
        // An unfinished end wave with the craft adopted gives Lose, and a finished one without it
        // gives Win. An empty player slot does not count as dead.
        _waves.endWaveFinished = c.before == EnumGameResult::Win;
        if (c.before != EnumGameResult::Undefined)
            GameControlModule::JudgeResult();
        // Stops the test if the starting result was not reached, as the last case would prove
        // nothing without it: it expects Win to stay Win.
        ASSERT_EQ(GameControlModule::GetGameResult(), c.before);

        _player.Adopt(c.dead ? &craft : nullptr);
        _waves.endWaveFinished = c.endDone;
        GameControlModule::JudgeResult();
        EXPECT_EQ(GameControlModule::GetGameResult(), c.after);
    }
    // The craft is about to go out of scope, so the player slot must let go of it first.
    _player.Adopt(nullptr);
}

TEST_F(GameControlTest, ALossGreysAtOnceAndIsJudgedATenthOfASecondLater) {
    StubCraft craft(_journal);
    _player.Adopt(&craft);
    GameControlModule::StartBattle();
    // The result passed in decides the greying at once but is not stored; the judgement works it
    // out again from the craft and the end wave.
    GameControlModule::GameEnd(EnumGameResult::Lose);
    EXPECT_FLOAT_EQ(GreyedOutEffect::LuminosityAmount(), 1);
    EXPECT_FALSE(GameControlModule::IsGameStarted());
    EXPECT_EQ(GameControlModule::GetGameResult(), EnumGameResult::Undefined); // the judgement sets it

    // Five frames are about 0.083 s, still short of the 0.1 s delay.
    Frame(JUDGE_FRAMES - 1);
    EXPECT_EQ(GameControlModule::GetGameResult(), EnumGameResult::Undefined);
    // Seven frames in all are about 0.117 s, so the check does not depend on the sixth frame
    // adding up to exactly 0.1 s.
    Frame(2);
    EXPECT_EQ(GameControlModule::GetGameResult(), EnumGameResult::Lose);
    _player.Adopt(nullptr);
    // The amount is set through a static call and not held by the fixture, so it is put back for
    // the tests that follow.
    GreyedOutEffect::SetLuminosityAmount(0);
}

TEST_F(GameControlTest, OneReviveThenTheSecondLossGoesToTheSettlement) {
    StubCraft craft(_journal);
    _player.Adopt(&craft);
    GameControlModule::StartBattle();
    GameControlModule::GameEnd(EnumGameResult::Lose);
    Frame(JUDGE_FRAMES + 1);
    // Looks at the last line alone, because StartBattle has already put its tutorial lines in the
    // list.
    EXPECT_EQ(_flow.lines.back(), "revive");

    // Reviving starts the battle again without StartBattle, so the one revive stays used up and
    // the next loss goes to the settlement. The craft is still adopted, which makes every
    // judgement here a loss.
    GameControlModule::RevivePlayer();
    EXPECT_TRUE(GameControlModule::IsGameStarted());
    GameControlModule::GameEnd(EnumGameResult::Lose);
    Frame(JUDGE_FRAMES + 1);
    EXPECT_EQ(_flow.lines.back(), "settlement");

    // A new battle has its revive again.
    GameControlModule::StartBattle();
    GameControlModule::GameEnd(EnumGameResult::Lose);
    Frame(JUDGE_FRAMES + 1);
    EXPECT_EQ(_flow.lines.back(), "revive");
    _player.Adopt(nullptr);
    GreyedOutEffect::SetLuminosityAmount(0);
}

TEST_F(GameControlTest, ABattleEndedTwiceInOnePassIsJudgedOnce) {
    _waves.endWaveFinished = true;
    GameControlModule::StartBattle();
    GameControlModule::GameEnd(EnumGameResult::Win);
    GameControlModule::GameEnd(EnumGameResult::Lose); // the player died in the same enemy pass
    // The second call must have no effect at all: a loss that was let in would have set the amount
    // to 1.
    EXPECT_FLOAT_EQ(GreyedOutEffect::LuminosityAmount(), 0);
    // Runs 18 frames, three times the delay, so that a second judgement would have had time to
    // show up as another settlement.
    Frame(3 * JUDGE_FRAMES);
    EXPECT_EQ(GameControlModule::GetGameResult(), EnumGameResult::Win);
    int settlements = 0;
    for (const std::string& line : _flow.lines)
        settlements += line == "settlement";
    EXPECT_EQ(settlements, 1);
}

TEST_F(GameControlTest, TheBattleStartsPausedUnderTheOpenSettingsScreen) {
    for (const bool settingsOpen : {false, true}) {
        SCOPED_TRACE(settingsOpen);
        GameControlModule::PauseGame();
        _flow.settingsOpen = settingsOpen;
        // With the settings closed this clears the pause and the battle runs. With them open
        // IsGameStarted reads false, although the round before left a battle running, and it takes
        // ResumeGame to start it.
        GameControlModule::StartBattle();
        EXPECT_EQ(GameControlModule::IsGameStarted(), !settingsOpen);
        GameControlModule::ResumeGame();
        EXPECT_TRUE(GameControlModule::IsGameStarted());
        EXPECT_TRUE(GameControlModule::IsGamerRunning());
    }
}

TEST_F(GameControlTest, TheRolesAnimationsStandStillOnlyWhileAStartedBattleIsPaused) {
    EXPECT_FALSE(AnimationCueHooks::IsPaused()); // the entrance plays before the start
    GameControlModule::StartBattle();
    EXPECT_FALSE(AnimationCueHooks::IsPaused());
    GameControlModule::PauseGame();
    EXPECT_TRUE(AnimationCueHooks::IsPaused());
    GameControlModule::ResumeGame();
    EXPECT_FALSE(AnimationCueHooks::IsPaused());
    GameControlModule::PauseGame();
    GameControlModule::GameEnd(EnumGameResult::Win);
    EXPECT_FALSE(AnimationCueHooks::IsPaused()); // the result plays after the end
    _control.DeinitModule();
    EXPECT_FALSE(AnimationCueHooks::IsPaused());
    // TearDown shuts the module down once more, so it is brought back up first.
    _control.InitModule();
}

TEST_F(GameControlTest, TheEndOfThePlayersEntranceStartsTheBattle) {
    // Loot picked up before the start shows that the message runs a full battle start, which
    // empties the reward.
    GameControlModule::LootReward(CurrencyDefine::Coin, 5);
    GameControlModule::DispatchMsg(GameMessagePool::Get<PlayerEnterCompleteMessage>());
    EXPECT_TRUE(GameControlModule::IsGameStarted());
    EXPECT_TRUE(GameControlModule::LevelReward().empty());
    _control.DeinitModule();
    // The pause makes the second message visible: if the module still heard it, the battle would
    // be running again.
    GameControlModule::PauseGame();
    GameControlModule::DispatchMsg(GameMessagePool::Get<PlayerEnterCompleteMessage>());
    EXPECT_FALSE(GameControlModule::IsGamerRunning()); // no longer listening
    _control.InitModule();
}

TEST_F(GameControlTest, TheStartOfABattleTellsTheTutorialTriggersInOrder) {
    GameControlModule::StartBattle();
    // Compares the whole list, so the order counts, which is not by number, and no other request
    // may come with the start.
    EXPECT_EQ(_flow.lines, (std::vector<std::string>{"tutorial 1", "tutorial 9", "tutorial 10", "tutorial 6",
                                                     "tutorial 8"}));
}

TEST_F(GameControlTest, LootAddsUpAndANewBattleStartsEmpty) {
    GameControlModule::LootReward(CurrencyDefine::Coin, 5);
    GameControlModule::LootReward(CurrencyDefine::Coin, 5);
    GameControlModule::LootReward(CurrencyDefine::Diamond, 1);
    EXPECT_EQ(GameControlModule::LevelReward(),
              (GameControlModule::LootMap{{CurrencyDefine::Coin, 10}, {CurrencyDefine::Diamond, 1}}));
    GameControlModule::StartBattle();
    EXPECT_TRUE(GameControlModule::LevelReward().empty());
}

TEST_F(GameControlTest, AWonLevelUnlocksItsWeaponsThatAreNotOwned) {
    struct Case {
        int level;
        std::set<int> owned;
        std::vector<std::pair<int, int>> unlocked;
    };
    const Case cases[] = {
        {1001, {}, {{7001, -1}, {7002, -1}}}, // "7001,x,7002": the x is skipped
        {1001, {7001}, {{7002, -1}}},
        {1002, {}, {}}, // no weapon to unlock
        {1003, {}, {}}, // no row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // GenerateLevelReward takes no level; it goes by the saved progress, which is how a case
        // picks its row.
        SetProgress(c.level, 1);
        _flow.owned = c.owned;
        _flow.unlocked.clear();
        GameControlModule::GenerateLevelReward();
        EXPECT_EQ(_flow.unlocked, c.unlocked);
    }
}

} // namespace
} // namespace battletest
