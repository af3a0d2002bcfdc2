/*
 * Takes a level through entering, loading, failing and teardown, using level files written to the
 * test's own content folder. EnterLevel starts a load that settles some frames later as Complete
 * or Failed; LoadListener counts the messages, and the journal shows what was built or cleared.
 * ClearLevel must undo all of it, whether the level is finished, still loading or already cleared.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/control/GameControlModule.h"
#include "support/LogCapture.h"
#include "tests/battle/control/BattleControlTestSupport.h"

namespace battletest {
namespace {

// Has no row in the fixture's level table, so a load has to manage with the level file alone.
constexpr int LEVEL = 9001;

// A transform that changes nothing: position and rotation 0, scale 1. The numbers are written as
// strings.
std::string Tran() {
    return R"({"l_Pos":{"x":"0.00","y":"0.00","z":"0.00"},"l_Sca":{"x":"1.00","y":"1.00","z":"1.00"},)"
           R"("l_Rot":{"x":"0.00","y":"0.00","z":"0.00"}})";
}

// A playable level: the chapter's first battle layer and one sprite layer drawn from address.
std::string Level(const std::string& spriteAddress) {
    // Borrows the battle layer of the shipped level 1001 and replaces the sprite layers. The tests
    // thus depend on that file: the expected battle type Air comes from it.
    nlohmann::json level = nlohmann::json::parse(ReadSource("content/LevelData/1001.json"));
    // The address is pasted into the JSON text as it is, so it must not hold quotes or
    // backslashes. E_Cou is 1 to go with the single entry "0".
    level["S_Lay"] =
        nlohmann::json::parse(R"({"E_Cou":1,"0":{"C_Na":"Sky","Cl":"ParallaxLayer","Tran":)" + Tran() +
                              R"(,"P_Eff":{"x":"0.50","y":"0.00"},"I_Hor":true,"I_Ver":0,)"
                              R"("S_Ren":{"R_Add":")" +
                              spriteAddress + R"(","D_M":0,"S_Size":{"x":"1.00","y":"1.00"}}}})");
    return level.dump();
}

using LevelLoadTest = BattleControlTest;

TEST_F(LevelLoadTest, ALevelLoadsBuildsAndReportsOnALaterFrame) {
    WriteContent("LevelData/9001.json", Level("SceneTexture/Sky"));
    GameControlModule::EnterLevel(LEVEL);
    EXPECT_EQ(_flow.lines, std::vector<std::string>{"level loading"});
    // IsLevelLoaded is true as soon as the level is entered, while the load is still running.
    // LevelLoadStatus is the one that tells whether the load has finished.
    EXPECT_TRUE(GameControlModule::IsLevelLoaded());
    EXPECT_EQ(GameControlModule::LevelLoadStatus(), EnumLevelLoadState::Loading);
    EXPECT_EQ(_loads.completed, 0);

    // Enters the same level again while the first load is under way. There is still one completion
    // and one build in the journal, so the second entry takes the place of the first.
    EnterAndLoad(LEVEL);
    EXPECT_EQ(GameControlModule::LevelLoadStatus(), EnumLevelLoadState::Complete);
    EXPECT_EQ(_loads.completed, 1);
    EXPECT_TRUE(_loads.failures.empty());
    // The scenery is built before the waves are loaded, and neither entry into the level cleared a
    // module.
    EXPECT_EQ(_journal, (Journal{"scenery.create", "waves.load"}));
    EXPECT_EQ(GameControlModule::CurrentBattleType(), EnumBattleType::Air);
    EXPECT_FALSE(GameControlModule::IsGameStarted()); // the entrance comes first
    // The craft's template came with the level, and its copy is the player's entity now.
    EXPECT_NE(PlayerModule::GetPlayerEntity(), nullptr);
    EXPECT_EQ(_spawnPool->Children().size(), 0u);
}

// Whatever stops a level, it is not reported as loaded: the reason is logged with the file and
// key, the page hears of the failure, and nothing of the level stays built.
TEST_F(LevelLoadTest, ALevelThatCannotBePlayedIsReportedAsFailed) {
    struct Case {
        const char* name;
        std::string text; // empty: no file at all
        std::vector<std::string> pieces;
    };
    const std::vector<Case> cases{
        {"malformed JSON", "{\"B_Lay\": {\"B_Ty\": 1,", {"LevelData/9001", "JSON"}},
        {"no battle layer", R"({"S_Lay": {"E_Cou": 0}})", {"LevelData/9001", "\"B_Lay\""}},
        {"no battle type", R"({"B_Lay": {"E_Cou": 0}})", {"LevelData/9001", "B_Ty"}},
        {"address out of the content", Level("SceneTexture/../../save"), {"LevelData/9001", "R_Add", ".."}},
        {"no level file", "", {"LevelData/9001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the file of the case before, which would otherwise still be there for the
        // case that wants none. Removing a missing file is no error.
        std::filesystem::remove(_folder.Path() / "content/LevelData/9001.json");
        if (!c.text.empty())
            WriteContent("LevelData/9001.json", c.text);
        _journal.clear();
        // Assigns in place, so the listener keeps the address it was registered with and goes on
        // hearing messages.
        _loads = {};
        // Has to exist before the level is entered, as the errors are logged during the load.
        testsupport::ExpectErrors failed{"LevelData/9001"};
        EnterAndLoad(LEVEL);
        EXPECT_EQ(GameControlModule::LevelLoadStatus(), EnumLevelLoadState::Failed);
        EXPECT_EQ(_loads.completed, 0);
        ASSERT_EQ(_loads.failures.size(), 1u);
        // The reason must contain every piece of the case: the one with the bad address has to
        // name the file, the key R_Add and the "..".
        bool named = true;
        for (const std::string& piece : c.pieces)
            named = named && _loads.failures[0].find(piece) != std::string::npos;
        EXPECT_TRUE(named) << _loads.failures[0];
        EXPECT_TRUE(failed.HasError({"Level 9001 failed to load", "LevelData/9001"})) << failed.Dump();
        EXPECT_FALSE(GameControlModule::IsLevelLoaded());
        EXPECT_EQ(_spawnPool->Children().size(), 0u);
    }
}

TEST_F(LevelLoadTest, ALevelWhoseAssetsDoNotLoadIsReportedAsFailed) {
    WriteContent("LevelData/9001.json", Level("SceneTexture/Sky"));
    // The level file itself is fine; what is missing is the craft that role row 1 points to. The
    // load therefore gets past reading the level and fails on its assets.
    std::filesystem::remove(_folder.Path() / "content/Role/Craft.prefab.json");
    testsupport::ExpectErrors failed{"Role/Craft", "request(s) failed", "LevelData/9001"};
    EnterAndLoad(LEVEL);
    EXPECT_EQ(GameControlModule::LevelLoadStatus(), EnumLevelLoadState::Failed);
    EXPECT_EQ(_loads.completed, 0);
    EXPECT_TRUE(failed.HasError({"Level 9001 failed to load", "did not load"})) << failed.Dump();
}

TEST_F(LevelLoadTest, TheTeardownTakesHoldersDownBeforeWhatTheyHoldAndCanRunTwice) {
    WriteContent("LevelData/9001.json", Level("SceneTexture/Sky"));
    EnterAndLoad(LEVEL);
    StubCraft craft(_journal);
    // Replaces the loaded craft with one that writes "player" to the journal, so its place in the
    // teardown order can be seen.
    _player.Adopt(&craft);
    GameControlModule::LootReward(CurrencyDefine::Coin, 3);
    // Drops the two entries made by the load, leaving the teardown's own.
    _journal.clear();

    GameControlModule::ClearLevel();
    const Journal order{"projectiles", "enemies", "player", "cut-scenes", "scenery", "effects"};
    EXPECT_EQ(_journal, order);
    EXPECT_EQ(PlayerModule::GetPlayerEntity(), nullptr);
    EXPECT_TRUE(GameControlModule::LevelReward().empty());
    Frame();
    EXPECT_EQ(_spawnPool->Children().size(), 0u); // the loaded templates' copies went last

    _journal.clear();
    GameControlModule::ClearLevel();
    // No "player" this time: the first run emptied the player slot, so there is no craft to take
    // down. The modules are simply asked to clear again.
    EXPECT_EQ(_journal, (Journal{"projectiles", "enemies", "cut-scenes", "scenery", "effects"}));
}

TEST_F(LevelLoadTest, AQuitDuringTheJudgementOrTheLoadLeavesTheNextStateAlone) {
    WriteContent("LevelData/9001.json", Level("SceneTexture/Sky"));
    GameControlModule::StartBattle();
    GameControlModule::GameEnd(EnumGameResult::Win);
    // The judgement is still waiting out its delay here. If it survived the clear, it would ask
    // for the settlement during the frames below.
    GameControlModule::ClearLevel(); // the settings screen's quit
    GameControlModule::EnterLevel(LEVEL);
    GameControlModule::ClearLevel();
    // Forgets the tutorial and level loading lines made so far, so that whatever turns up
    // afterwards comes from a routine left running.
    _flow.lines.clear();
    // Half a second is well past the 0.1 s judgement and as long as EnterAndLoad gives a load to
    // settle.
    Frame(30);
    EXPECT_TRUE(_flow.lines.empty());
    EXPECT_EQ(_loads.completed, 0);
    // A load that was called off counts as neither Complete nor Failed; the status goes back to
    // Undefined.
    EXPECT_EQ(GameControlModule::LevelLoadStatus(), EnumLevelLoadState::Undefined);
}

} // namespace
} // namespace battletest
