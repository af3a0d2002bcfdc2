// The end of a battle as a player meets it: the one revive offer, the result page, the loot in
// the balances and the next level, with the pages' buttons pressed by pointer events.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/PlayerModule.h"
#include "battle/world/GreyedOutEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/AnalyticsValue.h"
#include "engine/ui/UIText.h"
#include "flow/CurrencyModule.h"
#include "flow/GameStateModule.h"
#include "flow/ScreenDirectory.h"
#include "flow/states/GameState.h"
#include "flow/states/HomeState.h"
#include "flow/states/SettlementState.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "framework/save/ArchiveModule.h"
#include "framework/ui/Localization.h"
#include "screens/RewardedAdvert.h"
#include "tests/engine/core/CoreTestSupport.h"
#include "tools/autoplay/AfterBattle.h"
#include "tools/autoplay/Bot.h"
#include "tools/autoplay/GameSession.h"
#include "tools/autoplay/PointerInput.h"

namespace {

constexpr int FPS = 60;
constexpr int BATTLE_FRAMES = 300 * FPS;
constexpr const char* REVIVE_PAGE = "RevivePage";
constexpr const char* SETTLEMENT_PAGE = "SettlementPage";
// A level from the third on, without a boss: its result shows on the result page.
constexpr int RESULT_PAGE_LEVEL = 1005;

using autoplay::AfterBattle;
using autoplay::GameSession;

// Stands in for the advert service: every advert is watched to its reward at once.
class WatchedAdverts {
public:
    WatchedAdverts() {
        RewardedAdvert::SetShowHook([this](std::string_view placement, RewardedAdvert::RewardCallback done) {
            placements.emplace_back(placement);
            if (done)
                done(true);
            return true;
        });
    }
    ~WatchedAdverts() { RewardedAdvert::SetShowHook({}); }
    WatchedAdverts(const WatchedAdverts&) = delete;
    WatchedAdverts& operator=(const WatchedAdverts&) = delete;
    std::vector<std::string> placements;
};

int Coins() {
    return CurrencyModule::GetCurrencyValue(CurrencyDefine::Coin);
}
int LootOf(const GameControlModule::LootMap& loot, CurrencyDefine currency) {
    const auto found = loot.find(currency);
    return found == loot.end() ? 0 : found->second;
}
bool Showing(const char* screen) {
    return ScreenDirectory::State(screen) == EnumUIState::Showing;
}
bool IsHome() {
    return GameStateModule::IsState<HomeState>();
}
bool IsSettlement() {
    return GameStateModule::IsState<SettlementState>();
}

std::vector<std::string> RetryStatuses(const GameSession& game) {
    std::vector<std::string> statuses;
    for (const engine::AnalyticsEntry& entry : game.Analytics().Entries())
        if (entry.Kind == "event" && entry.Name == "level_retry")
            if (const engine::AnalyticsValue* value = entry.Params.Find("retry_status"))
                statuses.push_back(engine::AnalyticsValueText::Of(*value));
    return statuses;
}

std::string TextAt(const char* page, const char* path) {
    engine::SceneObject* object = AfterBattle::PageObject(page, path);
    const auto* text = object ? object->GetComponent<engine::UIText>() : nullptr;
    return text ? text->GetText() : std::string("<missing " + std::string(path) + ">");
}
bool Shown(const char* page, const char* path) {
    engine::SceneObject* object = AfterBattle::PageObject(page, path);
    return object && object->ActiveInHierarchy();
}

// A rendered frame and the pixels of the page objects in it.
class Shot {
public:
    explicit Shot(const char* keepAs) {
        engine::Renderer* renderer = engine::Renderer::Instance();
        if (!renderer)
            return;
        renderer->RenderFrame();
        _surface = renderer->Capture();
        // SETTLEMENT_TEST_SHOTS=<folder> keeps the pictures for a look.
        if (const char* folder = std::getenv("SETTLEMENT_TEST_SHOTS"); folder && _surface)
            engine::ScreenCapture::SavePng(_surface, std::string(folder) + "/" + keepAs + ".png");
    }
    ~Shot() {
        if (_surface)
            SDL_FreeSurface(_surface);
    }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;
    explicit operator bool() const { return _surface != nullptr; }

    // The colour at the centre of a page object, as r, g, b.
    bool CentreColour(const char* page, const char* path, int rgb[3]) const {
        engine::SceneObject* object = AfterBattle::PageObject(page, path);
        engine::Vector2 centre;
        if (!_surface || !object || !autoplay::PointerInput::ScreenPlace(object, centre))
            return false;
        const engine::Vector2 pixel = engine::Screen::ScreenToPixel(centre);
        const int x = static_cast<int>(pixel.x);
        const int y = static_cast<int>(pixel.y);
        if (x < 0 || y < 0 || x >= _surface->w || y >= _surface->h)
            return false;
        const uint32_t argb = static_cast<const uint32_t*>(_surface->pixels)[y * (_surface->pitch / 4) + x];
        rgb[0] = static_cast<int>((argb >> 16) & 0xFF);
        rgb[1] = static_cast<int>((argb >> 8) & 0xFF);
        rgb[2] = static_cast<int>(argb & 0xFF);
        return true;
    }
    // Pixels of a warm light colour (the numbers' gold) in a box of half-size r around the centre.
    int GoldPixelsAround(const char* page, const char* path, int r) const {
        engine::SceneObject* object = AfterBattle::PageObject(page, path);
        engine::Vector2 centre;
        if (!_surface || !object || !autoplay::PointerInput::ScreenPlace(object, centre))
            return -1;
        const engine::Vector2 pixel = engine::Screen::ScreenToPixel(centre);
        int count = 0;
        for (int y = static_cast<int>(pixel.y) - r; y <= static_cast<int>(pixel.y) + r; ++y)
            for (int x = static_cast<int>(pixel.x) - r * 2; x <= static_cast<int>(pixel.x) + r * 2; ++x) {
                if (x < 0 || y < 0 || x >= _surface->w || y >= _surface->h)
                    continue;
                const uint32_t c =
                    static_cast<const uint32_t*>(_surface->pixels)[y * (_surface->pitch / 4) + x];
                const int red = (c >> 16) & 0xFF, green = (c >> 8) & 0xFF, blue = c & 0xFF;
                count += red > 200 && green > 170 && blue < 170;
            }
        return count;
    }

private:
    SDL_Surface* _surface = nullptr;
};

// The green of the advert buttons and the blue of the others, at their centres (their labels
// sit a little off the centre line, over the face).
bool IsGreen(const int c[3]) {
    return c[1] > 150 && c[1] > c[0] + 40 && c[1] > c[2] + 20;
}
bool IsBlue(const int c[3]) {
    return c[2] > 170 && c[2] > c[0] + 60 && c[2] > c[1] + 20;
}

// The result page as drawn: the advert's choice green, the other blue, the coin amount in gold.
void ExpectChoicesAndCoinsDrawn(const char* shotName) {
    Shot shot(shotName);
    ASSERT_TRUE(shot);
    int twice[3] = {}, once[3] = {};
    ASSERT_TRUE(shot.CentreColour(SETTLEMENT_PAGE, "Content/Middle/BtnDouble", twice));
    ASSERT_TRUE(shot.CentreColour(SETTLEMENT_PAGE, "Content/Middle/BtnNoThanks", once));
    EXPECT_TRUE(IsGreen(twice)) << twice[0] << "," << twice[1] << "," << twice[2];
    EXPECT_TRUE(IsBlue(once)) << once[0] << "," << once[1] << "," << once[2];
    EXPECT_GT(shot.GoldPixelsAround(SETTLEMENT_PAGE, "Content/Middle/RewardContent/CoinReward/TextCoin", 20), 30)
        << "the coin amount is drawn";
}

std::unique_ptr<GameSession> BootFresh(const std::string& dataDir,
                                       const std::string& contentDir = coretest::ContentDir()) {
    auto game = std::make_unique<GameSession>(dataDir, contentDir);
    return game->BootToPlayableHome() ? std::move(game) : nullptr;
}

// A copy of the game's content whose result-page level plays as the first level does, which
// the simple bot wins: the later levels are not yet won by any bot.
void CopyContentWithAWinnableResultLevel(const std::string& folder) {
    namespace fs = std::filesystem;
    fs::copy(coretest::ContentDir(), folder, fs::copy_options::recursive);
    fs::copy_file(fs::path(coretest::ContentDir()) / "LevelData" / "1001.json",
                  fs::path(folder) / "LevelData" / (std::to_string(RESULT_PAGE_LEVEL) + ".json"),
                  fs::copy_options::overwrite_existing);
}

// Enters the saved level and waits for its battle to start.
// The result page, once it shows. The transition page opened before it is a stand-in that stays
// until its own end exists; it is put away as that end will.
bool WaitForResultPage(GameSession& game) {
    if (!AfterBattle(game).WaitForScreen("SettlementUI", 10 * FPS))
        return false;
    ScreenDirectory::Close("TransitionUI");
    game.RunFrames(GameSession::PAGE_LOAD_FRAMES);
    return true;
}

bool StartBattle(GameSession& game) {
    GameSession::EnterCurrentLevel();
    return game.StepUntil([] { return GameStateModule::IsState<GameState>(); }, 20 * FPS) &&
           game.StepUntil([] { return GameControlModule::IsGameStarted(); }, 30 * FPS);
}

TEST(SettlementFlow, AFreshWinOfTheFirstLevelStoresItsLootAndGoesHomeToTheNextLevel) {
    coretest::TempDir data;
    int expectedCoins = 0;
    {
        std::unique_ptr<GameSession> game = BootFresh(data.Path());
        ASSERT_TRUE(game);
        ASSERT_EQ(GameControlModule::GetCurrenLevel(), 1001);
        const int coins = Coins();
        ASSERT_TRUE(StartBattle(*game));
        std::unique_ptr<autoplay::Bot> bot = autoplay::MakeBot("simple");
        AfterBattle after(*game);
        ASSERT_TRUE(after.PlayUntil(*bot, IsSettlement, BATTLE_FRAMES));
        EXPECT_EQ(GameControlModule::GetGameResult(), EnumGameResult::Win);
        const GameControlModule::LootMap loot = GameControlModule::LevelReward();
        const int looted = LootOf(loot, CurrencyDefine::Coin);
        EXPECT_GT(looted, 0);

        // The first levels show no result page: the loot goes in and the game goes home.
        bool pageShown = false;
        ASSERT_TRUE(game->StepUntil(
            [&] {
                pageShown = pageShown || Showing("SettlementUI") || Showing("ReviveUI");
                return IsHome();
            },
            10 * FPS));
        EXPECT_FALSE(pageShown);
        expectedCoins = coins + looted;
        EXPECT_EQ(Coins(), expectedCoins);
        EXPECT_EQ(ArchiveModule::Get<int32_t>(ArchiveCatalogueDefine::LEVEL_PROGRESS, 0), 1002);
    }
    // Leaving the settlement wrote the save: the next start has both.
    std::unique_ptr<GameSession> next = BootFresh(data.Path());
    ASSERT_TRUE(next);
    EXPECT_EQ(GameControlModule::GetCurrenLevel(), 1002);
    EXPECT_EQ(Coins(), expectedCoins);
}

// From the third level on the result page shows. A player who does nothing loses, takes the
// revive offer by its button and fights on, loses again, gets no second offer and lands on the
// result page, which (the legs shot something) shows the loot of the level with its choices.
TEST(SettlementFlow, ALossRevivesOnceByItsButtonAndTheSecondLossShowsTheLootOnTheResultPage) {
    coretest::TempDir data;
    std::unique_ptr<GameSession> game = BootFresh(data.Path());
    ASSERT_TRUE(game);
    ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::LEVEL_PROGRESS, RESULT_PAGE_LEVEL);
    WatchedAdverts adverts;
    ASSERT_TRUE(StartBattle(*game));
    std::unique_ptr<autoplay::Bot> idle = autoplay::MakeBot("idle");
    AfterBattle after(*game);

    ASSERT_TRUE(after.PlayUntil(
        *idle, [] { return Showing("ReviveUI") || IsSettlement(); }, BATTLE_FRAMES));
    ASSERT_TRUE(Showing("ReviveUI")) << "a first loss offers the revive";
    EXPECT_EQ(GameControlModule::GetGameResult(), EnumGameResult::Lose);
    EXPECT_FALSE(GameControlModule::IsGameStarted());
    EXPECT_TRUE(GameStateModule::IsState<GameState>());
    // The offer waits for the player; the death's camera shake has settled by the picture.
    game->RunFrames(FPS);
    EXPECT_TRUE(Showing("ReviveUI"));
    {
        Shot shot("revive");
        ASSERT_TRUE(shot);
        int ad[3] = {}, cancel[3] = {};
        ASSERT_TRUE(shot.CentreColour(REVIVE_PAGE, "Content/Middle/BtnAD", ad));
        ASSERT_TRUE(shot.CentreColour(REVIVE_PAGE, "Content/Middle/BtnCancel", cancel));
        EXPECT_TRUE(IsGreen(ad)) << ad[0] << "," << ad[1] << "," << ad[2];
        EXPECT_TRUE(IsBlue(cancel)) << cancel[0] << "," << cancel[1] << "," << cancel[2];
    }
    EXPECT_EQ(TextAt(REVIVE_PAGE, "Content/Middle/BtnAD/Text"),
              Localization::GetLocalizedContent("Revive_Watch"));

    ASSERT_TRUE(after.Press("BtnAD"));
    EXPECT_EQ(adverts.placements, std::vector<std::string>{"revive"});
    EXPECT_FALSE(Showing("ReviveUI"));
    EXPECT_TRUE(GameControlModule::IsGameStarted()) << "the same battle goes on";
    const BaseRole* player = PlayerModule::GetPlayerEntity();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->IsDead());
    EXPECT_EQ(player->PropertyInfo()->HealthPoint(), player->PropertyInfo()->MaxHealthPoint());
    EXPECT_EQ(GreyedOutEffect::LuminosityAmount(), 0);
    EXPECT_EQ(RetryStatuses(*game), std::vector<std::string>{"YES"});
    const double revivedAt = GameControlModule::BattleTime();
    game->RunFrames(FPS);
    EXPECT_GT(GameControlModule::BattleTime(), revivedAt);

    bool offeredAgain = false;
    ASSERT_TRUE(after.PlayUntil(
        *idle,
        [&] {
            offeredAgain = offeredAgain || Showing("ReviveUI");
            return IsSettlement();
        },
        BATTLE_FRAMES));
    EXPECT_FALSE(offeredAgain) << "one revive a level";
    EXPECT_EQ(GameControlModule::GetGameResult(), EnumGameResult::Lose);
    const GameControlModule::LootMap loot = GameControlModule::LevelReward();
    const int looted = LootOf(loot, CurrencyDefine::Coin);
    ASSERT_GT(looted, 0) << "the legs shoot on their own";
    const int coins = Coins();

    ASSERT_TRUE(WaitForResultPage(*game));
    // A loss with loot keeps the reward layout; the title reads the failure.
    EXPECT_EQ(TextAt(SETTLEMENT_PAGE, "Content/Middle/TextTitle"),
              Localization::GetLocalizedContent("Failed_Title"));
    EXPECT_EQ(TextAt(SETTLEMENT_PAGE, "Content/Middle/RewardContent/CoinReward/TextCoin"),
              "x" + std::to_string(looted));
    EXPECT_FALSE(Shown(SETTLEMENT_PAGE, "Content/Middle/Fail"));
    EXPECT_TRUE(Shown(SETTLEMENT_PAGE, "Content/Middle/BtnNoThanks"));
    EXPECT_FALSE(Shown(SETTLEMENT_PAGE, "Content/Bottom"));
    ASSERT_NO_FATAL_FAILURE(ExpectChoicesAndCoinsDrawn("settlement-loss"));

    ASSERT_TRUE(after.Press("BtnNoThanks"));
    EXPECT_EQ(Coins(), coins + looted);
    EXPECT_TRUE(Shown(SETTLEMENT_PAGE, "Content/Bottom"));
    // A second press stores nothing more.
    after.Press("BtnNoThanks");
    EXPECT_EQ(Coins(), coins + looted);
    EXPECT_TRUE(IsSettlement()) << "home comes 3 s later";
    game->RunFrames(2 * FPS + FPS / 4);
    EXPECT_EQ(TextAt(SETTLEMENT_PAGE, "Content/Bottom/TextCoin"), std::to_string(Coins()));
    ASSERT_TRUE(game->StepUntil(IsHome, 2 * FPS));
    EXPECT_FALSE(Showing("SettlementUI"));
    EXPECT_EQ(GameControlModule::GetCurrenLevel(), RESULT_PAGE_LEVEL) << "a loss does not advance";
    EXPECT_EQ(RetryStatuses(*game), std::vector<std::string>{"YES"});
    EXPECT_EQ(adverts.placements, std::vector<std::string>{"revive"});
}

// A won later level: the result page shows the loot and the victory; doubling it by an advert
// stores twice the loot and counts the balance up, then home with the next level.
TEST(SettlementFlow, AWonResultPageDoublesTheLootByAnAdvertAndGoesHomeToTheNextLevel) {
    coretest::TempDir data;
    coretest::TempDir content;
    CopyContentWithAWinnableResultLevel(content.Path());
    std::unique_ptr<GameSession> game = BootFresh(data.Path(), content.Path());
    ASSERT_TRUE(game);
    ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::LEVEL_PROGRESS, RESULT_PAGE_LEVEL);
    WatchedAdverts adverts;
    ASSERT_TRUE(StartBattle(*game));
    std::unique_ptr<autoplay::Bot> bot = autoplay::MakeBot("simple");
    ASSERT_TRUE(AfterBattle(*game).PlayUntil(*bot, IsSettlement, BATTLE_FRAMES));
    ASSERT_EQ(GameControlModule::GetGameResult(), EnumGameResult::Win);
    const GameControlModule::LootMap loot = GameControlModule::LevelReward();
    const int looted = LootOf(loot, CurrencyDefine::Coin);
    ASSERT_GT(looted, 0);
    const int coins = Coins();

    ASSERT_TRUE(WaitForResultPage(*game));
    EXPECT_EQ(TextAt(SETTLEMENT_PAGE, "Content/Middle/TextTitle"),
              Localization::GetLocalizedContent("Victory_Title"));
    EXPECT_EQ(TextAt(SETTLEMENT_PAGE, "Content/Middle/RewardContent/CoinReward/TextCoin"),
              "x" + std::to_string(looted));
    EXPECT_EQ(TextAt(SETTLEMENT_PAGE, "Content/Middle/RewardContent/DiamondReward/TextDiamond"),
              "x" + std::to_string(LootOf(loot, CurrencyDefine::Diamond)));
    EXPECT_TRUE(Shown(SETTLEMENT_PAGE, "Content/Middle/VictoryModel"));
    EXPECT_TRUE(Shown(SETTLEMENT_PAGE, "Content/Middle/RewardContent/DiamondReward"));
    EXPECT_EQ(TextAt(SETTLEMENT_PAGE, "Content/Bottom/TextCoin"), std::to_string(coins));
    ASSERT_NO_FATAL_FAILURE(ExpectChoicesAndCoinsDrawn("settlement-win"));

    AfterBattle after(*game);
    ASSERT_TRUE(after.Press("BtnDouble"));
    EXPECT_EQ(adverts.placements, std::vector<std::string>{"doubleReward"});
    EXPECT_EQ(Coins(), coins + 2 * looted);
    EXPECT_EQ(TextAt(SETTLEMENT_PAGE, "Content/Middle/RewardContent/CoinReward/TextCoin"),
              std::to_string(2 * looted));
    game->RunFrames(2 * FPS + FPS / 2);
    EXPECT_EQ(TextAt(SETTLEMENT_PAGE, "Content/Bottom/TextCoin"), std::to_string(coins + 2 * looted));
    {
        Shot shot("settlement-counted");
        ASSERT_TRUE(shot);
        EXPECT_GT(shot.GoldPixelsAround(SETTLEMENT_PAGE, "Content/Bottom/TextCoin", 20), 30)
            << "the balance is drawn";
    }
    ASSERT_TRUE(game->StepUntil(IsHome, 2 * FPS));
    EXPECT_EQ(GameControlModule::GetCurrenLevel(), RESULT_PAGE_LEVEL + 1);
    EXPECT_EQ(Coins(), coins + 2 * looted);
}

} // namespace
