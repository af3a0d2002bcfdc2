/*
 * Drives the settlement page from outside: a test ends a battle with a chosen result and loot,
 * opens the page, presses its buttons and reads back texts, visibility, stored balances and the
 * game state. OpenSettlement has to come first, because the clicks and reads need a page that is
 * up. Objects are found by path below the page object, so the path constants must follow the
 * page's object tree. Expected balances are the fixture's start values plus the loot that the test
 * itself hands in.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "framework/ui/Localization.h"
#include "tests/screens/SettlementTestSupport.h"

namespace settlementtest {
namespace {

// A path that matches nothing counts as not shown, so a renamed object can satisfy an
// EXPECT_FALSE; a positive check or a click on the same path reveals it.
constexpr const char* PAGE = "SettlementPage";
constexpr const char* COIN_ITEM = "Content/Middle/RewardContent/CoinReward";
constexpr const char* DIAMOND_ITEM = "Content/Middle/RewardContent/DiamondReward";
constexpr const char* COIN_TEXT = "Content/Middle/RewardContent/CoinReward/TextCoin";
constexpr const char* DIAMOND_TEXT = "Content/Middle/RewardContent/DiamondReward/TextDiamond";
constexpr const char* DOUBLE = "Content/Middle/BtnDouble";
constexpr const char* NO_THANKS = "Content/Middle/BtnNoThanks";
constexpr const char* FAIL = "Content/Middle/Fail";
constexpr const char* OK = "Content/Middle/Fail/BtnOk";
constexpr const char* FAIL_BG = "Content/FailIMG";
constexpr const char* BOTTOM = "Content/Bottom";
constexpr const char* TITLE = "Content/Middle/TextTitle";
constexpr const char* FIGURE = "Content/Middle/VictoryModel";
constexpr auto COIN = CurrencyDefine::Coin;
constexpr auto DIAMOND = CurrencyDefine::Diamond;

using SettlementTest = AfterBattleTest;

// What the page shows for each result and loot, before a choice is made.
TEST_F(SettlementTest, ThePageShowsExactlyTheLootOfTheLevelForEachResult) {
    struct Case {
        const char* name;
        EnumGameResult result;
        GameControlModule::LootMap loot;
        // Visibility and text are separate expectations: a hidden item is still read and has to
        // say "x0".
        bool items[2]; // coin, diamond
        const char* texts[2];
        bool choices, failPanel;
        const char* titleKey;
    };
    // A win shows both items even when one amount is zero, a loss with coins only the coin item.
    // The choice buttons and the fail panel exclude each other in these rows: a loss without loot
    // has nothing to take or double.
    const Case cases[] = {
        {"win, coins only",
         EnumGameResult::Win,
         {{COIN, 120}},
         {true, true},
         {"x120", "x0"},
         true,
         false,
         "Victory_Title"},
        {"win, both",
         EnumGameResult::Win,
         {{COIN, 75}, {DIAMOND, 3}},
         {true, true},
         {"x75", "x3"},
         true,
         false,
         "Victory_Title"},
        {"loss with coins",
         EnumGameResult::Lose,
         {{COIN, 40}},
         {true, false},
         {"x40", "x0"},
         true,
         false,
         "Failed_Title"},
        {"loss with nothing",
         EnumGameResult::Lose,
         {},
         {false, false},
         {"x0", "x0"},
         false,
         true,
         "Failed_Title"},
    };
    // The rows share one fixture, so from the second row on the page is reopened after the row
    // before. No row takes its loot, which is why the balances stay at the start values
    // throughout.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenSettlement(c.result, c.loot);
        EXPECT_EQ(Shown(PAGE, COIN_ITEM), c.items[0]);
        EXPECT_EQ(Shown(PAGE, DIAMOND_ITEM), c.items[1]);
        EXPECT_EQ(Text(PAGE, COIN_TEXT), c.texts[0]);
        EXPECT_EQ(Text(PAGE, DIAMOND_TEXT), c.texts[1]);
        EXPECT_EQ(Text(PAGE, TITLE), Localization::GetLocalizedContent(c.titleKey));
        EXPECT_EQ(Shown(PAGE, DOUBLE), c.choices);
        EXPECT_EQ(Shown(PAGE, NO_THANKS), c.choices);
        EXPECT_EQ(Shown(PAGE, FAIL), c.failPanel);
        EXPECT_EQ(Shown(PAGE, FAIL_BG), c.failPanel);
        EXPECT_EQ(Shown(PAGE, OK), c.failPanel);
        EXPECT_FALSE(Shown(PAGE, BOTTOM));
        // Only a win states something about the figure; the loss rows leave it unchecked.
        if (c.result == EnumGameResult::Win) {
            EXPECT_TRUE(Shown(PAGE, FIGURE));
        }
        // The balances before anything is taken.
        EXPECT_EQ(Text(PAGE, "Content/Bottom/TextCoin"), std::to_string(START_COINS));
        EXPECT_EQ(Text(PAGE, "Content/Bottom/TextDiamond"), std::to_string(START_DIAMONDS));
        EXPECT_EQ(Coins(), START_COINS) << "nothing is stored before a choice";
        UIModule::Close<SettlementUI>();
        Frame();
    }
}

TEST_F(SettlementTest, TakingTheLootStoresItOnceCountsTheBalancesUpAndGoesHome3SecondsLater) {
    OpenSettlement(EnumGameResult::Win, {{COIN, 120}, {DIAMOND, 2}});
    Click(PAGE, NO_THANKS);
    // If this tap counted too, the balance below would be 500 + 240 instead of 500 + 120.
    Click(PAGE, NO_THANKS); // a quick second tap
    EXPECT_EQ(Coins(), START_COINS + 120);
    EXPECT_EQ(Diamonds(), START_DIAMONDS + 2);
    EXPECT_EQ(Text(PAGE, COIN_TEXT), "x120") << "taken once, the amounts stay as shown";
    EXPECT_TRUE(Shown(PAGE, BOTTOM));
    EXPECT_TRUE(adverts.placements.empty());

    // The balances count from the old to the new after a second, over a second.
    Frame(FPS / 2);
    // Half a second in, the text still has the old 500 although the stored value is already 620.
    EXPECT_EQ(Text(PAGE, "Content/Bottom/TextCoin"), std::to_string(START_COINS));
    // 30 + 120 frames make 2.5 s: past the end of the count at 2 s, but before the change to home
    // at 3 s.
    Frame(FPS * 2);
    EXPECT_EQ(Text(PAGE, "Content/Bottom/TextCoin"), std::to_string(START_COINS + 120));
    EXPECT_EQ(Text(PAGE, "Content/Bottom/TextDiamond"), std::to_string(START_DIAMONDS + 2));
    EXPECT_TRUE(GameStateModule::IsState<SettlementState>());
    // 32 more frames make 182 in all, two over the 180 of three seconds.
    Frame(FPS / 2 + 2);
    EXPECT_TRUE(GameStateModule::IsState<HomeState>());
    EXPECT_EQ(Coins(), START_COINS + 120);
    // Leaving the won settlement advanced the level.
    EXPECT_EQ(GameControlModule::GetCurrenLevel(), 1004);
}

TEST_F(SettlementTest, AWatchedAdvertDoublesTheLootAndShowsTheDoubledAmounts) {
    OpenSettlement(EnumGameResult::Win, {{COIN, 120}});
    // The advert stub answers Watched by default and calls back inside this click, so the results
    // can be checked without running a frame.
    Click(PAGE, DOUBLE);
    EXPECT_EQ(adverts.placements, std::vector<std::string>{"doubleReward"});
    EXPECT_EQ(Coins(), START_COINS + 240);
    EXPECT_EQ(Diamonds(), START_DIAMONDS);
    // After doubling, both texts are written anew without the "x", including the zero of the
    // currency that had no loot.
    EXPECT_EQ(Text(PAGE, COIN_TEXT), "240");
    EXPECT_EQ(Text(PAGE, DIAMOND_TEXT), "0");
    EXPECT_TRUE(Shown(PAGE, BOTTOM));
    Click(PAGE, NO_THANKS);
    EXPECT_EQ(Coins(), START_COINS + 240) << "the choice is made";
}

TEST_F(SettlementTest, AnAdvertClosedEarlyLeavesThePageAsItWas) {
    OpenSettlement(EnumGameResult::Lose, {{COIN, 40}});
    // With this answer the reward callback is not called at all; the page has to stay usable
    // without hearing back.
    adverts.answer = Adverts::Answer::ClosedEarly;
    Click(PAGE, DOUBLE);
    EXPECT_EQ(adverts.placements.size(), 1u);
    EXPECT_EQ(Coins(), START_COINS);
    EXPECT_EQ(Text(PAGE, COIN_TEXT), "x40");
    EXPECT_FALSE(Shown(PAGE, BOTTOM));
    // Four seconds is longer than the three-second way home, so a wait started by mistake would
    // have ended by now.
    Frame(4 * FPS);
    EXPECT_TRUE(GameStateModule::IsState<SettlementState>()) << "no wait for home started";
    // Both choices still work, as on a win.
    Click(PAGE, NO_THANKS);
    EXPECT_EQ(Coins(), START_COINS + 40);
}

// The loot taken the plain way first, then the advert's reward arriving: it is not stored again.
TEST_F(SettlementTest, AnAdvertRewardAfterTheLootWasTakenStoresNothingMore) {
    OpenSettlement(EnumGameResult::Win, {{COIN, 120}});
    adverts.answer = Adverts::Answer::Later;
    // The advert stays open with its callback held in the stub, while the other button settles the
    // loot.
    Click(PAGE, DOUBLE);
    Click(PAGE, NO_THANKS);
    EXPECT_EQ(Coins(), START_COINS + 120);
    adverts.Grant();
    EXPECT_EQ(Coins(), START_COINS + 120);
    EXPECT_EQ(Text(PAGE, COIN_TEXT), "x120");
}

TEST_F(SettlementTest, ALossWithoutLootShowsTheSadRoleAndItsOkGoesHomeAtOnce) {
    OpenSettlement(EnumGameResult::Lose, {});
    Frame(3); // the role atlas arrives
    engine::SceneObject* sad = PageObject(PAGE, "Content/Middle/Fail/SadRole");
    ASSERT_NE(sad, nullptr);
    const auto* image = sad->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    // Two missing sprites would compare equal as well, so this check only means something together
    // with the null check after it.
    EXPECT_EQ(image->GetSprite(), UIAtlasCache::GetSprite(UIAtlasCache::AtlasType::Role, "Role_failed_1"));
    EXPECT_NE(image->GetSprite(), nullptr);
    Click(PAGE, OK);
    // No frame runs between the click and this check: the state changes inside the click handler.
    EXPECT_TRUE(GameStateModule::IsState<HomeState>());
    EXPECT_EQ(Coins(), START_COINS);
    EXPECT_EQ(GameControlModule::GetCurrenLevel(), 1003);
}

// The page is kept and opened again for the next result: a win after a loss without loot shows
// the reward layout again, with fresh choices.
TEST_F(SettlementTest, TheKeptPageStartsOverOnItsNextOpening) {
    OpenSettlement(EnumGameResult::Lose, {});
    // Makes sure the fail panel was really up, so that its absence after the second opening shows
    // a reset.
    ASSERT_TRUE(Shown(PAGE, FAIL));
    UIModule::Close<SettlementUI>();
    Frame();
    OpenSettlement(EnumGameResult::Win, {{COIN, 10}});
    EXPECT_FALSE(Shown(PAGE, FAIL));
    EXPECT_FALSE(Shown(PAGE, FAIL_BG));
    EXPECT_TRUE(Shown(PAGE, COIN_ITEM));
    EXPECT_TRUE(Shown(PAGE, TITLE));
    Click(PAGE, NO_THANKS);
    EXPECT_EQ(Coins(), START_COINS + 10);
}

} // namespace
} // namespace settlementtest
