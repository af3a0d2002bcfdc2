/*
 * Drives whole sessions of the real game, from boot through level loading into battle, and checks
 * what the player, the save and the analytics see. A session is booted to the home screen, sent
 * into its current level and then advanced with StepUntil, which gives each wait a frame limit.
 * The checks read the game through static modules rather than through the session object, so a
 * test that needs two sessions ends the first before it boots the second. One test wins a level
 * and boots again on the same data folder, one loads a damaged level file, and one compares
 * rendered pictures pixel by pixel.
 */
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/PlayerEntity.h"
#include "battle/roles/PlayerModule.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/AnalyticsValue.h"
#include "flow/CurrencyModule.h"
#include "flow/GameStateModule.h"
#include "flow/ScreenDirectory.h"
#include "flow/TentacleModule.h"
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
#include "tools/autoplay/GameSession.h"

namespace {

// Turns the waits below into frame limits: 8 * FRAMES_PER_SECOND allows 480 frames.
constexpr int FRAMES_PER_SECOND = 60;

// Boots a fresh install and puts away the opening story and notice, as the player does.
std::unique_ptr<autoplay::GameSession> BootFresh(const std::string& dataDir, const std::string& contentDir) {
    auto game = std::make_unique<autoplay::GameSession>(dataDir, contentDir);
    // A boot that does not reach the playable home gives null, so callers assert the pointer
    // before they use it.
    return game->BootToPlayableHome() ? std::move(game) : nullptr;
}

// The "level_status" of the last "level_finish" event; empty when none was sent.
std::string LevelFinishStatus(const autoplay::GameSession& game) {
    std::string status;
    // The entries are walked in order and a later match overwrites an earlier one. A
    // "level_finish" without the parameter leaves the status as it was.
    for (const engine::AnalyticsEntry& entry : game.Analytics().Entries())
        if (entry.Kind == "event" && entry.Name == "level_finish")
            if (const engine::AnalyticsValue* value = entry.Params.Find("level_status"))
                status = engine::AnalyticsValueText::Of(*value);
    return status;
}

bool MusicPlays(const std::string& clip) {
    const AudioMap* music = SoundModule::ActiveAudios(Audio::AudioType::Music);
    // The map is tested in the loop condition, so having no active music simply gives false.
    for (int i = 0; music && i < music->Count(); ++i)
        if (music->GetDataByIndex(i)->AudioName() == clip)
            return true;
    return false;
}

std::string ProgressProperty() {
    const ProductAnalyticsKit* kit = TrackHelper::ProductKit();
    // A missing kit and a missing property both end as an empty string, which fails the caller's
    // comparison instead of crashing.
    const engine::AnalyticsValue* value = kit ? kit->SuperProperties().Find("progress_id") : nullptr;
    return value ? engine::AnalyticsValueText::Of(*value) : std::string();
}

TEST(BattleFlow, AWonFirstLevelIsSavedAndTheNextRunStartsAtTheSecond) {
    // Declared outside the inner scope, so the folder with the save outlives the first session and
    // the second one boots from it.
    coretest::TempDir data;
    {
        std::unique_ptr<autoplay::GameSession> game = BootFresh(data.Path(), coretest::ContentDir());
        ASSERT_TRUE(game);
        ASSERT_EQ(GameControlModule::GetCurrenLevel(), 1001);

        autoplay::GameSession::EnterCurrentLevel();
        // No frame is stepped in between: entering the level must change the state at once.
        EXPECT_TRUE(GameStateModule::IsState<LevelLoadingState>());
        ASSERT_TRUE(
            game->StepUntil([] { return GameStateModule::IsState<GameState>(); }, 8 * FRAMES_PER_SECOND));
        EXPECT_EQ(GameControlModule::LevelLoadStatus(), EnumLevelLoadState::Complete);
        EXPECT_TRUE(GameControlModule::IsLevelLoaded());
        EXPECT_EQ(GameControlModule::CurrentBattleType(), EnumBattleType::Air);
        // The level's own music (LevelBGM 5011 of the level table).
        EXPECT_TRUE(game->StepUntil([] { return MusicPlays("Audio/Music5011"); }, 10));

        // Read before the win, as the base for the sum checked at home. With 100 coins here and 30
        // looted, home must show 130.
        const int coins = CurrencyModule::GetCurrencyValue(CurrencyDefine::Coin);
        ASSERT_TRUE(game->WinBattle());
        // What the kills dropped.
        const auto loot = GameControlModule::LevelReward();
        // The reward has no coin entry when no coins dropped. That case counts as 0 and fails the
        // check below, where a bare at() would throw.
        const int looted = loot.contains(CurrencyDefine::Coin) ? loot.at(CurrencyDefine::Coin) : 0;
        EXPECT_GT(looted, 0);
        ASSERT_TRUE(
            game->StepUntil([] { return GameStateModule::IsState<SettlementState>(); }, FRAMES_PER_SECOND));
        EXPECT_EQ(GameControlModule::GetGameResult(), EnumGameResult::Win);
        EXPECT_EQ(LevelFinishStatus(*game), "success");

        // The first levels go home after the transition; leaving the settlement saves.
        ASSERT_TRUE(
            game->StepUntil([] { return GameStateModule::IsState<HomeState>(); }, 4 * FRAMES_PER_SECOND));
        EXPECT_EQ(GameControlModule::GetCurrenLevel(), 1002);
        EXPECT_EQ(ProgressProperty(), "1002");
        EXPECT_EQ(CurrencyModule::GetCurrencyValue(CurrencyDefine::Coin), coins + looted);
        EXPECT_EQ(game->App().ExitCode(), 0);
    }
    // The first session is destroyed by now, so level 1002 can reach this one only through the
    // data folder.
    std::unique_ptr<autoplay::GameSession> next = BootFresh(data.Path(), coretest::ContentDir());
    ASSERT_TRUE(next);
    EXPECT_EQ(GameControlModule::GetCurrenLevel(), 1002);
    EXPECT_EQ(GameControlModule::GetCurrentChapter(), 1);
}

TEST(BattleFlow, ABrokenLevelFileSendsTheGameBackHomeNamingTheFile) {
    coretest::TempDir data;
    coretest::TempDir content;
    // The damage is done to a copy, which leaves the real content intact for the other tests.
    std::filesystem::copy(coretest::ContentDir(), content.Path(), std::filesystem::copy_options::recursive);
    // The JSON breaks off in the middle of an object, so it cannot be parsed. The temporary stream
    // closes at the end of the statement, so the file is complete on disk before the game boots.
    std::ofstream(content.Path() + "/LevelData/1001.json") << R"({"B_Lay": {"B_Ty": 1, "E_Cou": )";

    std::unique_ptr<autoplay::GameSession> game = BootFresh(data.Path(), content.Path());
    ASSERT_TRUE(game);
    testsupport::ExpectErrors broken{"LevelData/1001"};
    autoplay::GameSession::EnterCurrentLevel();
    bool battled = false;
    ASSERT_TRUE(game->StepUntil(
        [&] {
            // Remembers a battle seen after any step, since by the time the wait ends the state is
            // home again and the last state alone would not show it.
            battled = battled || GameStateModule::IsState<GameState>();
            return GameStateModule::IsState<HomeState>();
        },
        8 * FRAMES_PER_SECOND));
    EXPECT_FALSE(battled);
    EXPECT_TRUE(broken.HasError({"Level 1001 failed to load", "LevelData/1001"})) << broken.Dump();
    EXPECT_EQ(GameControlModule::LevelLoadStatus(), EnumLevelLoadState::Failed);
    EXPECT_FALSE(GameControlModule::IsLevelLoaded());
    // Lets the game run on at home, so that a quit which comes some frames after the failure is
    // caught as well.
    game->RunFrames(autoplay::GameSession::PAGE_LOAD_FRAMES);
    EXPECT_FALSE(game->App().HasQuit());
    EXPECT_EQ(game->App().ExitCode(), 0);
    EXPECT_EQ(GameControlModule::GetCurrenLevel(), 1001);
}

} // namespace

namespace {

// Pixels that differ between two pictures of one size, inside a box and outside it.
struct Difference {
    int inside = 0;
    int outside = 0;
};
// The box includes x0 and y0 but not x1 and y1. The loops take their size from the first picture,
// so the second must be at least as large, and both need four bytes a pixel.
Difference Compare(SDL_Surface* a, SDL_Surface* b, int x0, int y0, int x1, int y1) {
    Difference d;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            // The pitch is a row's length in bytes and may include padding, so the index uses
            // pitch / 4 rather than the width. With a pitch of 448 a row spans 112 pixels, and
            // pixel (3, 2) is at 2 * 112 + 3 = 227.
            const uint32_t pa = static_cast<const uint32_t*>(a->pixels)[y * (a->pitch / 4) + x];
            const uint32_t pb = static_cast<const uint32_t*>(b->pixels)[y * (b->pitch / 4) + x];
            if (pa != pb)
                ++(x >= x0 && x < x1 && y >= y0 && y < y1 ? d.inside : d.outside);
        }
    return d;
}

// Level 1001 with the real content: the chosen role's craft waits left of the view, flies in over
// three seconds, starts the battle and stands in the middle, drawn where the camera shows it.
// BATTLE_TEST_SHOT=<file> keeps the picture.
TEST(BattleFlow, TheCraftFliesInStartsTheBattleAndStandsWhereTheCameraShowsIt) {
    coretest::TempDir data;
    std::unique_ptr<autoplay::GameSession> game = BootFresh(data.Path(), coretest::ContentDir());
    ASSERT_TRUE(game);
    autoplay::GameSession::EnterCurrentLevel();
    ASSERT_TRUE(game->StepUntil([] { return GameStateModule::IsState<GameState>(); }, 8 * FRAMES_PER_SECOND));
    BaseRole* craft = PlayerModule::GetPlayerEntity();
    ASSERT_NE(craft, nullptr);
    // Checked before another frame is stepped, while the craft still waits outside the view.
    EXPECT_LT(craft->GetTransform().Position().x, -1);
    EXPECT_FALSE(GameControlModule::IsGameStarted());
    // Four seconds leave one to spare over the three-second flight.
    ASSERT_TRUE(game->StepUntil([] { return GameControlModule::IsGameStarted(); }, 4 * FRAMES_PER_SECOND));
    EXPECT_FLOAT_EQ(craft->GetTransform().Position().x, 0);
    EXPECT_EQ(craft->PropertyInfo()->HealthPoint(), PlayerModule::PlayerHealthLimit());
    // The legs of the saved loadout stand around the ship.
    const auto* player = dynamic_cast<const PlayerEntity*>(craft);
    ASSERT_NE(player, nullptr);
    const std::size_t armed = TentacleModule::GetEquippedTentacleInfo().size();
    // Without this, an empty loadout and a craft without legs would agree at 0 and pass.
    EXPECT_GT(armed, 0u);
    EXPECT_EQ(player->LegCount(), armed);
    for (std::size_t i = 0; i < player->LegCount(); ++i)
        EXPECT_EQ(player->Leg(i)->Parent(), player->SpaceShip());
    game->RunFrames(30);

    // The craft's pixels: the frame with it against the frame without it.
    engine::Renderer* renderer = engine::Renderer::Instance();
    ASSERT_NE(renderer, nullptr);
    renderer->RenderFrame();
    SDL_Surface* with = renderer->Capture();
    // No game frame is stepped between the two renders, so nothing else moves and hiding the craft
    // is the only change made to the scene.
    craft->GetSceneObject()->SetActive(false);
    renderer->RenderFrame();
    SDL_Surface* without = renderer->Capture();
    // Shown again before the assertion, so an early exit does not leave the craft hidden.
    craft->GetSceneObject()->SetActive(true);
    ASSERT_TRUE(with && without);
    // Saved before the pixel checks, so the picture is kept even when they fail.
    if (const char* keep = std::getenv("BATTLE_TEST_SHOT"))
        engine::ScreenCapture::SavePng(with, keep);
    // The camera looks at the craft: it is drawn in the middle of the screen, within about two
    // world units, and nowhere else.
    const int unit = with->h * 100 / 1920;
    // The unit above scales with the height: 100 pixels at 1920, 50 at 960. Multiplying first
    // matters, as 100 / 1920 in integers is 0.
    const int cx = with->w / 2, cy = with->h / 2;
    const Difference craftPixels = Compare(with, without, cx - 2 * unit, cy - 2 * unit, cx + 2 * unit, cy + 2 * unit);
    // At a unit of 100 the box is 400 by 400 pixels and more than 5000 of them, half a square
    // unit, must change.
    EXPECT_GT(craftPixels.inside, unit * unit / 2);
    EXPECT_EQ(craftPixels.outside, 0);
    // The captured surfaces belong to the caller and have to be freed here.
    SDL_FreeSurface(with);
    SDL_FreeSurface(without);
}

} // namespace
