#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/control/GameControlModule.h"
#include "engine/services/AnalyticsValue.h"
#include "flow/CurrencyModule.h"
#include "flow/GameStateModule.h"
#include "flow/ScreenDirectory.h"
#include "flow/states/GameState.h"
#include "flow/states/HomeState.h"
#include "flow/states/LevelLoadingState.h"
#include "flow/states/SettlementState.h"
#include "framework/sound/Audio.h"
#include "framework/sound/AudioMap.h"
#include "framework/sound/SoundModule.h"
#include "services/ProductAnalyticsKit.h"
#include "services/TrackHelper.h"
#include "support/LogCapture.h"
#include "tests/engine/core/CoreTestSupport.h"
#include "tests/support/GameSession.h"

namespace {

constexpr int FRAMES_PER_SECOND = 60;

// Boots a fresh install and puts away the opening story and notice, as the player does.
std::unique_ptr<e2e::GameSession> BootFresh(const std::string& dataDir, const std::string& contentDir) {
    auto game = std::make_unique<e2e::GameSession>(dataDir, contentDir);
    if (!game->BootToHome())
        return nullptr;
    ScreenDirectory::Close("StoryUI");
    ScreenDirectory::Close("DevelopingUI");
    game->RunFrames(e2e::GameSession::PAGE_LOAD_FRAMES);
    return game;
}

// The "level_status" of the last "level_finish" event; empty when none was sent.
std::string LevelFinishStatus(const e2e::GameSession& game) {
    std::string status;
    for (const engine::AnalyticsEntry& entry : game.Analytics().Entries())
        if (entry.Kind == "event" && entry.Name == "level_finish")
            if (const engine::AnalyticsValue* value = entry.Params.Find("level_status"))
                status = engine::AnalyticsValueText::Of(*value);
    return status;
}

bool MusicPlays(const std::string& clip) {
    const AudioMap* music = SoundModule::ActiveAudios(Audio::AudioType::Music);
    for (int i = 0; music && i < music->Count(); ++i)
        if (music->GetDataByIndex(i)->AudioName() == clip)
            return true;
    return false;
}

std::string ProgressProperty() {
    const ProductAnalyticsKit* kit = TrackHelper::ProductKit();
    const engine::AnalyticsValue* value = kit ? kit->SuperProperties().Find("progress_id") : nullptr;
    return value ? engine::AnalyticsValueText::Of(*value) : std::string();
}

TEST(BattleFlow, AWonFirstLevelIsSavedAndTheNextRunStartsAtTheSecond) {
    coretest::TempDir data;
    {
        std::unique_ptr<e2e::GameSession> game = BootFresh(data.Path(), coretest::ContentDir());
        ASSERT_TRUE(game);
        ASSERT_EQ(GameControlModule::GetCurrenLevel(), 1001);

        e2e::GameSession::EnterCurrentLevel();
        EXPECT_TRUE(GameStateModule::IsState<LevelLoadingState>());
        ASSERT_TRUE(
            game->StepUntil([] { return GameStateModule::IsState<GameState>(); }, 8 * FRAMES_PER_SECOND));
        EXPECT_EQ(GameControlModule::LevelLoadStatus(), EnumLevelLoadState::Complete);
        EXPECT_TRUE(GameControlModule::IsLevelLoaded());
        EXPECT_EQ(GameControlModule::CurrentBattleType(), EnumBattleType::Air);
        // The level's own music (LevelBGM 5011 of the level table).
        EXPECT_TRUE(game->StepUntil([] { return MusicPlays("Audio/Music5011"); }, 10));

        const int coins = CurrencyModule::GetCurrencyValue(CurrencyDefine::Coin);
        GameControlModule::LootReward(CurrencyDefine::Coin, 5); // a kill's loot
        game->WinBattle();
        ASSERT_TRUE(
            game->StepUntil([] { return GameStateModule::IsState<SettlementState>(); }, FRAMES_PER_SECOND));
        EXPECT_EQ(GameControlModule::GetGameResult(), EnumGameResult::Win);
        EXPECT_EQ(LevelFinishStatus(*game), "success");

        // The first levels go home after the transition; leaving the settlement saves.
        ASSERT_TRUE(
            game->StepUntil([] { return GameStateModule::IsState<HomeState>(); }, 4 * FRAMES_PER_SECOND));
        EXPECT_EQ(GameControlModule::GetCurrenLevel(), 1002);
        EXPECT_EQ(ProgressProperty(), "1002");
        EXPECT_EQ(CurrencyModule::GetCurrencyValue(CurrencyDefine::Coin), coins + 5);
        EXPECT_EQ(game->App().ExitCode(), 0);
    }
    std::unique_ptr<e2e::GameSession> next = BootFresh(data.Path(), coretest::ContentDir());
    ASSERT_TRUE(next);
    EXPECT_EQ(GameControlModule::GetCurrenLevel(), 1002);
    EXPECT_EQ(GameControlModule::GetCurrentChapter(), 1);
}

TEST(BattleFlow, ABrokenLevelFileSendsTheGameBackHomeNamingTheFile) {
    coretest::TempDir data;
    coretest::TempDir content;
    std::filesystem::copy(coretest::ContentDir(), content.Path(), std::filesystem::copy_options::recursive);
    std::ofstream(content.Path() + "/LevelData/1001.json") << R"({"B_Lay": {"B_Ty": 1, "E_Cou": )";

    std::unique_ptr<e2e::GameSession> game = BootFresh(data.Path(), content.Path());
    ASSERT_TRUE(game);
    testsupport::ExpectErrors broken{"LevelData/1001"};
    e2e::GameSession::EnterCurrentLevel();
    bool battled = false;
    ASSERT_TRUE(game->StepUntil(
        [&] {
            battled = battled || GameStateModule::IsState<GameState>();
            return GameStateModule::IsState<HomeState>();
        },
        8 * FRAMES_PER_SECOND));
    EXPECT_FALSE(battled);
    EXPECT_TRUE(broken.HasError({"Level 1001 failed to load", "LevelData/1001"})) << broken.Dump();
    EXPECT_EQ(GameControlModule::LevelLoadStatus(), EnumLevelLoadState::Failed);
    EXPECT_FALSE(GameControlModule::IsLevelLoaded());
    game->RunFrames(e2e::GameSession::PAGE_LOAD_FRAMES);
    EXPECT_FALSE(game->App().HasQuit());
    EXPECT_EQ(game->App().ExitCode(), 0);
    EXPECT_EQ(GameControlModule::GetCurrenLevel(), 1001);
}

} // namespace
