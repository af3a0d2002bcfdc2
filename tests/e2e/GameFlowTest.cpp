/*
 * Drives a whole game session through home, level loading, battle and result, and checks which
 * screens are showing after the state changes. SetUp boots to home and only then connects the
 * journal, so the recorded messages belong to the test alone. The helpers build on one another:
 * PlayBattle enters a level and waits for the battle, and PlayLevel goes on to the result without
 * the battle being fought out. Screens need frames to load, so the tests run the session on before
 * they look at them.
 */
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/control/GameControlModule.h"
#include "flow/GameStateModule.h"
#include "flow/ScreenDirectory.h"
#include "flow/states/GameState.h"
#include "flow/states/GameStateEnterMessage.h"
#include "flow/states/GameStateLeaveGameMessage.h"
#include "flow/states/HomeState.h"
#include "flow/states/LevelLoadingState.h"
#include "flow/states/SettlementState.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "framework/save/ArchiveModule.h"
#include "support/LogCapture.h"
#include "tests/engine/core/CoreTestSupport.h"
#include "tools/autoplay/GameSession.h"

namespace {

// Turns seconds into frame counts, so 8 * 60 gives a wait of at most 480 frames. The timings below
// hold only while the session steps 60 frames to a game second.
constexpr int FRAMES_PER_SECOND = 60;

// Entry and exit messages in the order they were dispatched, as "+Name" and "-Name".
struct StateJournal {
    std::vector<std::string> lines;
    void OnEnter(GameStateEnterMessage* msg) { lines.push_back("+" + msg->EnterStateName); }
    void OnLeave(GameStateLeaveGameMessage* msg) { lines.push_back("-" + msg->LeaveStateName); }
};

// gtest builds a new fixture for each test, so saved progress and the journal never carry over
// from one test to the next. Within a test, looped cases do share the one session.
class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed boot ends SetUp here and gtest skips the test body, though TearDown still runs.
        ASSERT_TRUE(_game.BootToHome());
        // A fresh install: the opening story and the notice are on top; the player ends them.
        ScreenDirectory::Close("StoryUI");
        ScreenDirectory::Close("DevelopingUI");
        GameStateModule::AddMsgListener<GameStateEnterMessage>(&_journal, &StateJournal::OnEnter);
        GameStateModule::AddMsgListener<GameStateLeaveGameMessage>(&_journal, &StateJournal::OnLeave);
    }
    void TearDown() override {
        // The module is given a pointer to the journal, and the journal is destroyed before the
        // session, being declared after it. The listeners therefore have to go first, with the
        // same object and method pairs that SetUp added.
        GameStateModule::RemoveMsgListener<GameStateEnterMessage>(&_journal, &StateJournal::OnEnter);
        GameStateModule::RemoveMsgListener<GameStateLeaveGameMessage>(&_journal, &StateJournal::OnLeave);
    }
    void Settle() { _game.RunFrames(autoplay::GameSession::PAGE_LOAD_FRAMES); }
    static bool Showing(const char* key) { return ScreenDirectory::State(key) == EnumUIState::Showing; }
    bool HasEvent(const char* name) const {
        for (const engine::AnalyticsEntry& entry : _game.Analytics().Entries())
            if (entry.Kind == "event" && entry.Name == name)
                return true;
        return false;
    }
    // Starts a level and plays into its battle, as the loading page drives it.
    void PlayBattle(int level) {
        // The saved progress is set to the same level before entering it, so that the save and the
        // battle agree.
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::LEVEL_PROGRESS, level);
        GameControlModule::EnterLevel(level);
        ASSERT_TRUE(
            _game.StepUntil([] { return GameStateModule::IsState<GameState>(); }, 8 * FRAMES_PER_SECOND));
        Settle();
    }
    // Plays a level up to its result, as battle control drives it.
    void PlayLevel(int level) {
        PlayBattle(level);
        GameStateModule::ChangeState<SettlementState>();
    }

    // Order matters: the session takes its data path from this folder, so the folder is built
    // first and, as members are destroyed in reverse, removed last.
    coretest::TempDir _data;
    coretest::LogLines _log;
    autoplay::GameSession _game{_data.Path(), coretest::ContentDir()};
    StateJournal _journal;
};

TEST_F(GameFlowTest, EachStateShowsItsScreensFromHomeThroughABattleBackHome) {
    {
        // A change to the current state does nothing but say so.
        testsupport::ExpectErrors refused{"Target State HomeState is the current state"};
        GameStateModule::ChangeState<HomeState>();
        EXPECT_TRUE(refused.HasError({"Target State HomeState is the current state, so do nothing"}));
    }
    // Still empty because the listeners were added after the boot and the refused change to the
    // current state sends no messages.
    EXPECT_TRUE(_journal.lines.empty());
    EXPECT_TRUE(Showing("MainPageUI"));
    EXPECT_FALSE(Showing("HudUI"));       // the story was showing when home was entered
    EXPECT_FALSE(Showing("EquipmentUI")); // arriving from boot

    ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::LEVEL_PROGRESS, 1004);
    GameControlModule::EnterLevel(1004);
    Settle();
    EXPECT_TRUE(Showing("LevelLoadingUI"));
    EXPECT_TRUE(Showing("GameUI"));
    EXPECT_FALSE(Showing("MainPageUI"));
    EXPECT_FALSE(Showing("HudUI"));

    ASSERT_TRUE(_game.StepUntil([] { return GameStateModule::IsState<GameState>(); }, 8 * FRAMES_PER_SECOND));
    Settle();
    EXPECT_FALSE(Showing("LevelLoadingUI"));
    EXPECT_TRUE(Showing("GameUI"));
    EXPECT_TRUE(Showing("MoveTipsUI")); // level 1004 teaches moving
    EXPECT_TRUE(HasEvent("level_start"));

    GameStateModule::ChangeState<SettlementState>();
    Settle();
    EXPECT_FALSE(Showing("GameUI"));
    EXPECT_FALSE(Showing("MoveTipsUI"));
    EXPECT_FALSE(Showing("SettlementUI")); // only after 1.5 s
    // Two seconds are 120 frames, past the 90 frames that 1.5 s takes. The check before this one
    // in turn needs PAGE_LOAD_FRAMES to stay below 90.
    _game.RunFrames(2 * FRAMES_PER_SECOND);
    EXPECT_TRUE(Showing("TransitionUI"));
    EXPECT_TRUE(Showing("SettlementUI"));

    // The save file is deleted first, so that finding it again after the change proves a new save
    // and not one left from earlier.
    std::filesystem::remove(ArchiveModule::FilePath());
    GameStateModule::ChangeState<HomeState>();
    Settle();
    EXPECT_TRUE(std::filesystem::exists(ArchiveModule::FilePath())); // leaving the result saves
    EXPECT_FALSE(Showing("SettlementUI"));
    EXPECT_TRUE(Showing("EquipmentUI"));
    EXPECT_TRUE(Showing("MainPageUI"));
    EXPECT_TRUE(Showing("HudUI"));

    // Every leave message comes before the enter message of its change.
    const std::vector<std::string> expected = {"-HomeState",       "+LevelLoadingState", "-LevelLoadingState",
                                               "+GameState",       "-GameState",         "+SettlementState",
                                               "-SettlementState", "+HomeState"};
    EXPECT_EQ(_journal.lines, expected);
}

TEST_F(GameFlowTest, TheFirstTwoLevelsGoStraightHomeAfterTheTransition) {
    struct Case {
        int level;
        bool resultScreen;
    };
    // The three levels run in one session, so each pass has to end at home for the next to start
    // from there. After two seconds 1001 and 1002 are home already, while 1003 is still on its
    // result screen.
    for (const Case& c : {Case{1001, false}, Case{1002, false}, Case{1003, true}}) {
        SCOPED_TRACE(c.level);
        PlayLevel(c.level);
        _game.RunFrames(2 * FRAMES_PER_SECOND);
        EXPECT_EQ(GameStateModule::IsState<HomeState>(), !c.resultScreen);
        EXPECT_EQ(Showing("SettlementUI"), c.resultScreen);
        // Only 1003 needs the change, since asking for home while at home is refused with an
        // error.
        if (c.resultScreen)
            GameStateModule::ChangeState<HomeState>();
        Settle();
        EXPECT_TRUE(Showing("EquipmentUI"));
        EXPECT_FALSE(Showing("SettlementUI"));
    }
}

TEST_F(GameFlowTest, TheResultWaitsForTheWeaponUnlockScreenToClose) {
    PlayLevel(1003);
    ScreenDirectory::Open("WeaponUnlockUI");
    // Three seconds are twice the usual 1.5 s delay, so a missing result screen here is due to the
    // open unlock screen and not to the delay.
    _game.RunFrames(3 * FRAMES_PER_SECOND);
    EXPECT_FALSE(Showing("SettlementUI"));
    ScreenDirectory::Close("WeaponUnlockUI");
    _game.RunFrames(autoplay::GameSession::PAGE_LOAD_FRAMES);
    EXPECT_TRUE(Showing("SettlementUI"));
}

TEST_F(GameFlowTest, QuittingABattleForHomeOpensTheEquipment) {
    // The settings screen's leave-battle path goes home straight from the battle; the result's
    // start is the other way home before its screen shows.
    for (const bool fromResult : {false, true}) {
        SCOPED_TRACE(fromResult ? "from the result's start" : "from the battle");
        if (fromResult)
            PlayLevel(1002);
        else
            PlayBattle(1002);
        // Confirms the starting point. From the result, the change home must follow at once,
        // because level 1002 goes home by itself after the transition.
        ASSERT_EQ(GameStateModule::IsState<GameState>(), !fromResult);
        GameStateModule::ChangeState<HomeState>();
        Settle();
        EXPECT_TRUE(Showing("EquipmentUI"));
        EXPECT_TRUE(Showing("MainPageUI"));
    }
}

} // namespace
