/*
 * Starts the weapon module on saves that each test prepares and follows three linked lists: the
 * weapons armed on the legs, the weapons owned, and the cards offered. Saved values have to be
 * written before Start, since the module takes them up there; a test that changes a limit starts
 * the module again. Results are checked in memory, in the save, and in the recorded events,
 * messages, screens and exchange offers. The test plays the exchange popup itself: it performs the
 * exchange and then calls the callback kept with the offer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationRegistration.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentFile.h"
#include "tests/flow/TentacleTestSupport.h"
#include "tests/support/LogCapture.h"

namespace tentacletest {
namespace {

using LAB = std::vector<std::pair<int, bool>>;

TEST_F(TentacleTest, AFreshInstallArmsThreeDefaultLegsAndOffersTheStartingWeapon) {
    Start();
    EXPECT_EQ(TentacleModule::TentacleLimit(), 3);
    EXPECT_EQ(TentacleModule::EquipmentSlot(), 8);
    EXPECT_EQ(TentacleModule::GetEquippedTentacleID(), (std::vector<int32_t>{7117, 7117, 7117}));
    EXPECT_EQ(TentacleModule::GetEquippedTentacleStr(), "7117,7117,7117");
    EXPECT_EQ(Ids(TentacleModule::GetLabEquipments()), std::vector<int>{7118});
    EXPECT_EQ(Ids(TentacleModule::GetEquipmentSlots()), std::vector<int>{7118});
    EXPECT_FALSE(TentacleModule::GetEquipmentSlots()[0]->IsNew);
    // The owned list is stored at once; the one card waits for the first change.
    EXPECT_EQ(StoredIds(ArchiveCatalogueDefine::LAB_EQUIPMENTS), std::vector<int>{7118});
    EXPECT_EQ(ArchiveModule::Get(ArchiveCatalogueDefine::EQUIPMENT_SLOTS, "none"), "none");
    EXPECT_EQ(TentacleModule::GetOwnedWeaponCount(false), 1);
    // With true the count is 2 although the owned list has a single record; weapon 7117 is owned
    // from the start without one.
    EXPECT_EQ(TentacleModule::GetOwnedWeaponCount(true), 2);
    EXPECT_FALSE(TentacleModule::IsRefreshable());
    EXPECT_TRUE(TentacleModule::IsEquippedTentacle(7117));
    EXPECT_FALSE(TentacleModule::IsEquippedTentacle(7118));
    // Without an asset store the legs still fold, along a straight line.
    ASSERT_NE(TentacleModule::GetCurveData(), nullptr);
    EXPECT_FLOAT_EQ(TentacleModule::GetCurveData()->FoldCurve.Evaluate(0.3f), 0.3f);
}

TEST_F(TentacleTest, OwnershipFollowsTheUnlockWayAndTheOwnedList) {
    // Records alone do not decide ownership: 7124 and 9999 are saved here and still count as not
    // owned, while 7117 has no record and is owned.
    SaveOwned({{7118, false}, {7120, false}, {7121, false}, {7124, false}, {9999, false}});
    Start();
    const std::pair<int, bool> cases[] = {
        {7117, true},                                             // owned from the start without a record
        {7118, true},  {7120, true}, {7121, true}, {7122, false}, // not unlocked yet
        {7124, false}, // in development: never owned, even with a record
        {9999, false}, // no row
    };
    for (auto [id, owned] : cases)
        EXPECT_EQ(TentacleModule::IsOwnedTentacle(id), owned) << id;
}

TEST_F(TentacleTest, UnlockingPaysTheWeaponsPriceOrRefusesWithNoTrace) {
    struct Case {
        const char* name;
        int id;
        int source;
        int coins;
        int diamonds;
        bool ok;
        int coinsAfter;
        int diamondsAfter;
        const char* spentType; // the resource_spend event, or null
        int spent;
    };
    // A source is accepted if it is the weapon's own way, or if it is the lab and the weapon has a
    // coin or diamond price. Buying 7120 with 2500 coins leaves 2500 - 2000 = 500. One diamond
    // short, 299 of 300, refuses the purchase.
    const Case cases[] = {
        {"a coin weapon bought in the lab", 7120, U::PURCHASE_IN_LAB, 2500, 0, true, 500, 0, "coin", 2000},
        {"a coin weapon by its own way", 7120, U::COIN, 2000, 0, true, 0, 0, "coin", 2000},
        {"a diamond weapon bought in the lab", 7121, U::PURCHASE_IN_LAB, 0, 300, true, 0, 0, "gem", 300},
        {"short of diamonds", 7121, U::PURCHASE_IN_LAB, 5000, 299, false, 5000, 299, nullptr, 0},
        {"a source that is not the weapon's way", 7120, U::DIAMOND, 5000, 5000, false, 5000, 5000, nullptr,
         0},
        {"a level reward is free", 7123, U::LEVEL_UNLOCK, 0, 0, true, 0, 0, nullptr, 0},
        {"an advert weapon is free here", 7122, U::REWARD_VIDEO, 0, 0, true, 0, 0, nullptr, 0},
        {"a subscription weapon is free", 7125, U::SUBSCRIBE, 0, 0, true, 0, 0, nullptr, 0},
        {"the lab cannot buy an advert weapon", 7122, U::PURCHASE_IN_LAB, 5000, 5000, false, 5000, 5000,
         nullptr, 0},
        {"the lab cannot buy a weapon in development", 7124, U::PURCHASE_IN_LAB, 5000, 5000, false, 5000,
         5000, nullptr, 0},
        {"nothing unlocks a weapon in development", 7124, U::DEVELOPING, 0, 0, false, 0, 0, nullptr, 0},
        {"a weapon owned from the start", 7117, U::DEFAULT, 0, 0, false, 0, 0, nullptr, 0},
        {"a weapon already owned", 7118, U::DEFAULT, 0, 0, false, 0, 0, nullptr, 0},
        {"an id with no row", 9999, U::COIN, 5000, 0, false, 5000, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        // Each row needs a fresh save, or a weapon unlocked by one row would already be owned in
        // the next.
        Reopen();
        Start(c.coins, c.diamonds);
        // Taken before the call, because 7117 and 7118 are refused for being owned already and
        // must still be owned afterwards.
        const bool wasOwned = TentacleModule::IsOwnedTentacle(c.id);
        EXPECT_EQ(TentacleModule::UnlockTentacle(c.id, c.source), c.ok) << c.name;
        EXPECT_EQ(Coins(), c.coinsAfter) << c.name;
        EXPECT_EQ(Diamonds(), c.diamondsAfter) << c.name;
        EXPECT_EQ(TentacleModule::IsOwnedTentacle(c.id), c.ok || wasOwned) << c.name;
        // No exchange is offered in any row: a shortage of diamonds does not lead to one, unlike a
        // shortage of coins.
        EXPECT_TRUE(rec.offers.empty()) << c.name;
        if (!c.ok) {
            EXPECT_TRUE(rec.events.empty() && rec.messages.empty() && rec.screens.empty()) << c.name;
            // The stored list still holds just the starting weapon, so a refusal has written
            // nothing to it.
            EXPECT_EQ(StoredIds(ArchiveCatalogueDefine::LAB_EQUIPMENTS), std::vector<int>{7118}) << c.name;
            continue;
        }
        // Spending is reported before the unlock, and a free weapon reports the unlock alone. The
        // comparison is ordered and complete, so an extra event fails too.
        std::vector<Event> events;
        if (c.spentType)
            events.push_back({"resource_spend",
                              {{"resource_type", std::string(c.spentType)},
                               {"spend_source", std::string("LabUnlock")},
                               {"amount", int64_t{c.spent}}}});
        events.push_back({"Weapon_Unlock", {{"weapon_id", int64_t{c.id}}}});
        EXPECT_EQ(rec.events, events) << c.name;
        EXPECT_EQ(rec.screens, std::vector<std::string>{"WeaponUnlockUI " + std::to_string(c.id)}) << c.name;
        EXPECT_EQ(StoredIds(ArchiveCatalogueDefine::LAB_EQUIPMENTS), (std::vector<int>{7118, c.id}))
            << c.name;
    }
}

TEST_F(TentacleTest, ANewWeaponIsOfferedAtOnceWhileTheCardsAreNotFull) {
    Start(3000, 0);
    ASSERT_TRUE(TentacleModule::UnlockTentacle(7123, U::LEVEL_UNLOCK));
    EXPECT_EQ(Ids(TentacleModule::GetEquipmentSlots()), (std::vector<int>{7118, 7123}));
    EXPECT_EQ(StoredIds(ArchiveCatalogueDefine::EQUIPMENT_SLOTS), (std::vector<int>{7118, 7123}));
    // The cards are refreshed before the unlock is announced, so a listener to the second message
    // already finds the new card.
    EXPECT_EQ(rec.messages, (std::vector<std::string>{"SlotRefresh", "TentacleUnlock 7123"}));
    const EquipmentInfoPtr card = Card(7123);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->IsNew);
    // The card and the owned weapon are one record while the game runs.
    EXPECT_EQ(card, TentacleModule::GetLabEquipments().back());
    card->IsNew = false;
    EXPECT_FALSE(TentacleModule::GetLabEquipments().back()->IsNew);

    // The one weapon that opens the upgrade screen instead.
    rec = Recorder{};
    ASSERT_TRUE(TentacleModule::UnlockTentacle(7106, U::COIN));
    EXPECT_EQ(rec.screens, std::vector<std::string>{"WeaponUpgradeUI"});

    // With every card taken the weapon is only owned.
    ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::EQUIPMENTSLOTLIMIT, 3);
    // Started again to take up the new limit. The save is not reopened, so the three cards 7118,
    // 7123 and 7106 are still there and fill it.
    Start();
    ASSERT_TRUE(TentacleModule::UnlockTentacle(7122, U::REWARD_VIDEO));
    EXPECT_EQ(Ids(TentacleModule::GetEquipmentSlots()), (std::vector<int>{7118, 7123, 7106}));
    // No SlotRefresh this time, since the cards did not change.
    EXPECT_EQ(rec.messages, std::vector<std::string>{"TentacleUnlock 7122"});
    EXPECT_TRUE(TentacleModule::IsOwnedTentacle(7122));
}

TEST_F(TentacleTest, ACoinShortfallUnlocksOnlyOnceTheExchangeWentThrough) {
    Start(1880, 10);
    EXPECT_FALSE(TentacleModule::UnlockTentacle(7120, U::PURCHASE_IN_LAB));
    ASSERT_EQ(rec.offers.size(), 1u);
    // The weapon costs 2000, so 1880 coins fall 120 short. At 50 coins for a diamond that takes
    // 2.4 diamonds, rounded up to 3.
    EXPECT_EQ(rec.offers[0].diamonds, 3);
    EXPECT_EQ(rec.offers[0].coins, 120);
    // A copy of the callback, so it stays callable whatever happens to the recorded offers.
    const ExchangeOffer::CallBack done = rec.offers[0].callBack;
    EXPECT_FALSE(TentacleModule::IsOwnedTentacle(7120));

    done(false); // the popup was closed
    EXPECT_FALSE(TentacleModule::IsOwnedTentacle(7120));
    EXPECT_EQ(Coins(), 1880);

    // The popup's exchange button: 3 diamonds become 150 coins, then the purchase completes.
    ASSERT_TRUE(
        CurrencyModule::ExchangeCurrencyToAnother(CurrencyDefine::Diamond, CurrencyDefine::Coin, 3, 50));
    // The callback brings no coins itself; it goes through with the purchase on the balance it
    // finds. With the 150 exchanged coins that is 1880 + 150 - 2000 = 30.
    done(true);
    EXPECT_TRUE(TentacleModule::IsOwnedTentacle(7120));
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(rec.EventNames(), (std::vector<std::string>{"resource_spend", "Weapon_Unlock"}));
    // A second completion of the same offer buys nothing more.
    done(true);
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(StoredIds(ArchiveCatalogueDefine::LAB_EQUIPMENTS), (std::vector<int>{7118, 7120}));

    // A completion without the coins is no free weapon.
    Start(100, 0);
    EXPECT_FALSE(TentacleModule::UnlockTentacle(7106, U::COIN));
    ASSERT_EQ(rec.offers.size(), 1u);
    // Reports success although nothing was exchanged. The balance is still 100, so the purchase
    // has to be refused on its price and not granted on the flag.
    rec.offers[0].callBack(true);
    EXPECT_FALSE(TentacleModule::IsOwnedTentacle(7106));
    EXPECT_EQ(Coins(), 100);

    // Without a popup to offer the purchase is simply not made.
    ExchangeOffer::SetHook(nullptr);
    EXPECT_FALSE(TentacleModule::UnlockTentacle(7106, U::COIN));
    EXPECT_FALSE(TentacleModule::IsOwnedTentacle(7106));

    // Nor does one that arrives after the module is gone.
    const ExchangeOffer::CallBack late = rec.offers[0].callBack;
    // The callback now outlives the module that made the offer, as when a popup is closed after
    // the game has moved on; calling it must change nothing.
    tentacles.reset();
    late(true);
    EXPECT_EQ(Coins(), 100);
}

TEST_F(TentacleTest, TheAdvertHintLooksForAWeaponWithinReach) {
    struct Case {
        const char* name;
        int diamonds;
        int watched;
        LAB owned;
        bool hint;
    };
    // The first row is one short on both counts, 299 of 300 diamonds and 2 of 3 adverts. An owned
    // weapon no longer counts: with 7121 owned the hint needs the 900 diamonds of 7126, and with
    // both owned no amount brings it up.
    const Case cases[] = {
        {"nothing within reach", 299, 2, {{7118, false}}, false},
        {"diamonds for a diamond weapon", 300, 0, {{7118, false}}, true},
        {"adverts enough for an advert weapon", 0, 3, {{7118, false}}, true},
        {"the advert weapon in reach is owned", 0, 7, {{7118, false}, {7122, false}}, false},
        {"the next diamond weapon", 900, 0, {{7118, false}, {7121, false}}, true},
        {"every diamond weapon owned", 5000, 0, {{7118, false}, {7121, false}, {7126, false}}, false},
    };
    for (const Case& c : cases) {
        Reopen();
        SaveOwned(c.owned);
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::AdvertisementWatched, c.watched);
        Start(0, c.diamonds);
        EXPECT_EQ(TentacleModule::AnyUnlockableADWeapon(), c.hint) << c.name;
    }
}

TEST_F(TentacleTest, ARefillOffersEveryNewWeaponFirstAndNoWeaponTwice) {
    // Under any draw both new weapons make the three cards, before the older ones.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Reopen();
        // Two new weapons, three older ones and 9999, which has no row. With three cards, both new
        // weapons fit and one older weapon takes the last place.
        SaveOwned({{7118, false}, {7120, true}, {7121, false}, {7122, true}, {7123, false}, {9999, false}});
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::EQUIPMENTSLOTLIMIT, 3);
        Start();
        // Seeded right before the refill, so the draw depends on the seed alone and not on what
        // Start may have drawn.
        engine::Random::Global().Seed(seed);
        TentacleModule::GenerateNewEquipments();
        const std::vector<int> cards = Ids(TentacleModule::GetEquipmentSlots());
        ASSERT_EQ(cards.size(), 3u) << "seed " << seed;
        // Compared as a set, because the order of the two new weapons is left to the draw.
        EXPECT_EQ(std::set<int>(cards.begin(), cards.begin() + 2), (std::set<int>{7120, 7122}))
            << "seed " << seed;
        EXPECT_TRUE(cards[2] == 7118 || cards[2] == 7121 || cards[2] == 7123) << "seed " << seed;
        // Being offered uses up the new mark, so the next refill does not put the same weapons
        // first again.
        for (const EquipmentInfoPtr& card : TentacleModule::GetEquipmentSlots())
            EXPECT_FALSE(card->IsNew || card->IsPurchased) << "seed " << seed;
        // The save has to list the cards in the very order they are shown.
        EXPECT_EQ(StoredIds(ArchiveCatalogueDefine::EQUIPMENT_SLOTS), cards) << "seed " << seed;
        EXPECT_EQ(rec.messages, std::vector<std::string>{"SlotRefresh"}) << "seed " << seed;
    }

    // Fewer owned weapons than cards: one card each, never the weapon without a row.
    Reopen();
    SaveOwned({{7118, false}, {7120, false}, {9999, true}});
    // The fresh save sets no card limit, so there is room for 8 cards and only two weapons to fill
    // it. 9999 is left out even though it is marked new.
    Start();
    TentacleModule::GenerateNewEquipments();
    const std::vector<int> cards = Ids(TentacleModule::GetEquipmentSlots());
    EXPECT_EQ(std::set<int>(cards.begin(), cards.end()), (std::set<int>{7118, 7120}));
    // The set above would hide a weapon offered twice; the count does not.
    EXPECT_EQ(cards.size(), 2u);
}

TEST_F(TentacleTest, DuringTheStoryTheNewWeaponsComeFirstInTheOrderTheyWereGiven) {
    hooks.IsStoryRunning = [] { return true; };
    SaveOwned({{7118, false}, {7123, true}, {7121, false}, {7120, true}, {7122, true}});
    ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::EQUIPMENTSLOTLIMIT, 4);
    Start();
    TentacleModule::GenerateNewEquipments();
    const std::vector<int> cards = Ids(TentacleModule::GetEquipmentSlots());
    ASSERT_EQ(cards.size(), 4u);
    // Compared in order, unlike in the refill outside the story: the new weapons keep their order
    // in the owned list, passing over 7121, and only the fourth card is drawn from the older two.
    EXPECT_EQ(std::vector<int>(cards.begin(), cards.begin() + 3), (std::vector<int>{7123, 7120, 7122}));
    EXPECT_TRUE(cards[3] == 7118 || cards[3] == 7121);

    // More new weapons than cards: the first ones given.
    ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::EQUIPMENTSLOTLIMIT, 2);
    // Written again because the refill above cleared the new marks of the weapons it offered.
    SaveOwned({{7118, false}, {7123, true}, {7121, false}, {7120, true}, {7122, true}});
    Start();
    TentacleModule::GenerateNewEquipments();
    EXPECT_EQ(Ids(TentacleModule::GetEquipmentSlots()), (std::vector<int>{7123, 7120}));
    // The one not shown is still new for the next refill.
    EXPECT_TRUE(TentacleModule::GetLabEquipments().back()->IsNew);
}

TEST_F(TentacleTest, ABoughtCardMakesTheCardsRefreshableAndARefillSellsItAgain) {
    SaveOwned({{7118, false}, {7120, false}});
    // Both weapons have a card, and 7120's card is saved as already bought. That one bought card
    // is enough to allow a refresh.
    SaveCards({7118, 7120}, 7120);
    Start();
    EXPECT_TRUE(TentacleModule::IsRefreshable());
    TentacleModule::GenerateNewEquipments();
    EXPECT_FALSE(TentacleModule::IsRefreshable());
    for (const EquipmentInfoPtr& card : TentacleModule::GetEquipmentSlots())
        EXPECT_FALSE(card->IsPurchased);
}

TEST_F(TentacleTest, ANewCardIsPaidInCoinsOrRefused) {
    struct Case {
        const char* name;
        int slots;
        LAB owned;
        std::vector<int> cards;
        int coins;
        bool bought;
        int coinsAfter;
    };
    const LAB four = {{7118, false}, {7120, false}, {7121, false}, {7123, false}};
    // The price depends on how many cards there are: going from one card to two costs 500, and
    // from two to three 5000 - 4000 = 1000. At 8 cards no amount of coins buys another. In the
    // last row the only owned weapon already has its card, so the purchase is refused before any
    // coins are taken.
    const Case cases[] = {
        {"the price of the third card", 2, four, {7118, 7120}, 5000, true, 4000},
        {"the price of the first card", 1, four, {7118}, 500, true, 0},
        {"every card already bought", 8, four, {7118, 7120}, 99999, false, 99999},
        {"no weapon left for another card", 1, {{7118, false}}, {7118}, 5000, false, 5000},
    };
    for (const Case& c : cases) {
        Reopen();
        SaveOwned(c.owned);
        SaveCards(c.cards);
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::EQUIPMENTSLOTLIMIT, c.slots);
        Start(c.coins, 0);
        TentacleModule::UnlockNewSlot();
        EXPECT_EQ(Coins(), c.coinsAfter) << c.name;
        // No row fails for lack of coins, so the exchange popup must stay out of it even where the
        // purchase is refused.
        EXPECT_TRUE(rec.offers.empty()) << c.name;
        const int slotsAfter = c.bought ? c.slots + 1 : c.slots;
        EXPECT_EQ(TentacleModule::EquipmentSlot(), slotsAfter) << c.name;
        // The new limit is stored along with the payment; otherwise a restart would lose a card
        // that was paid for.
        EXPECT_EQ(ArchiveModule::Get<int32_t>(ArchiveCatalogueDefine::EQUIPMENTSLOTLIMIT, 0), slotsAfter)
            << c.name;
        const auto& cards = TentacleModule::GetEquipmentSlots();
        // Has to stop the test on a mismatch, since back() is used below and needs a card to be
        // there.
        ASSERT_EQ(cards.size(), c.cards.size() + (c.bought ? 1 : 0)) << c.name;
        if (!c.bought) {
            EXPECT_TRUE(rec.messages.empty()) << c.name;
            continue;
        }
        EXPECT_TRUE(cards.back()->IsNew) << c.name;
        // The new card may show any owned weapon without a card. In the first row that is 7121 or
        // 7123, so the test rules out the old ones and names none.
        EXPECT_EQ(std::count(c.cards.begin(), c.cards.end(), cards.back()->EquipmentID), 0) << c.name;
        EXPECT_EQ(StoredIds(ArchiveCatalogueDefine::EQUIPMENT_SLOTS), Ids(cards)) << c.name;
        EXPECT_EQ(rec.messages, std::vector<std::string>{"SlotRefresh"}) << c.name;
    }
    // Still the module of the last row, with one card, so this is again the price of 500. At 8
    // cards there is no further price, and a fixed value stands for that.
    EXPECT_EQ(TentacleModule::GetNewSlotCost(), 500);
    ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::EQUIPMENTSLOTLIMIT, 8);
    Start();
    EXPECT_EQ(TentacleModule::GetNewSlotCost(), TentacleModule::MISSING_SLOT_COST);
}

TEST_F(TentacleTest, ACardBoughtThroughTheExchangeIsStillPaidFor) {
    SaveOwned({{7118, false}, {7120, false}, {7121, false}});
    SaveCards({7118, 7120});
    ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::EQUIPMENTSLOTLIMIT, 2);
    Start(900, 2);
    TentacleModule::UnlockNewSlot();
    ASSERT_EQ(rec.offers.size(), 1u);
    // The third card costs 1000, so 900 coins fall 100 short, which is exactly 2 diamonds at 50
    // coins each.
    EXPECT_EQ(rec.offers[0].diamonds, 2);
    EXPECT_EQ(rec.offers[0].coins, 100);
    EXPECT_EQ(TentacleModule::EquipmentSlot(), 2);
    ASSERT_TRUE(
        CurrencyModule::ExchangeCurrencyToAnother(CurrencyDefine::Diamond, CurrencyDefine::Coin, 2, 50));
    // Nothing is charged until this call: 900 + 100 - 1000 leaves 0 coins.
    rec.offers[0].callBack(true);
    EXPECT_EQ(TentacleModule::EquipmentSlot(), 3);
    // With 7118 and 7120 already offered, 7121 is the only weapon left, so here the new card is
    // certain.
    EXPECT_EQ(Ids(TentacleModule::GetEquipmentSlots()), (std::vector<int>{7118, 7120, 7121}));
    EXPECT_EQ(Coins(), 0);
    // The same offer again finds the card already bought.
    rec.offers[0].callBack(true);
    // The second call has neither the coins nor a card left to sell, and must not raise the limit
    // for free.
    EXPECT_EQ(TentacleModule::EquipmentSlot(), 3);
}

TEST_F(TentacleTest, TheLevelLoadQueuesEachArmedWeaponOnce) {
    std::vector<std::string> templates;
    std::vector<int> animations, skills, buffs;
    // The hooks append to the lists above, which keeps the order of the calls as well as any
    // repeats.
    hooks.RegisterTemplate = [&](const std::string& address) { templates.push_back(address); };
    hooks.PreloadAnimation = [&](int id) { animations.push_back(id); };
    hooks.PreloadSkill = [&](int id) { skills.push_back(id); };
    hooks.PreloadBuff = [&](int id) { buffs.push_back(id); };
    // The third leg repeats the first, and 9999 has no row and is replaced by 7117, which the
    // second leg already has. Five legs therefore queue three weapons, in the order of their first
    // leg.
    SaveLegs({7118, 7117, 7118, 9999, 7121});
    Start();
    {
        testsupport::ExpectErrors expected{{"9999"}};
        TentacleModule::LoadEquippedTentacleAsset();
        // Legs are counted from zero, so the fourth entry, 9999, is reported as leg 3. The warning
        // names both the lost weapon and its replacement.
        EXPECT_TRUE(expected.Has(engine::LogLevel::Warning, {"Leg 3", "9999", "7117"})) << expected.Dump();
    }
    EXPECT_EQ(templates, (std::vector<std::string>{"Tentacle/Tentacle7118", "Tentacle/Tentacle7117",
                                                   "Tentacle/Tentacle7121"}));
    EXPECT_EQ(animations, (std::vector<int>{71181, 71171, 71211}));
    EXPECT_EQ(skills, (std::vector<int>{17118, 17117})); // 7121 has no skill
    EXPECT_EQ(buffs, (std::vector<int>{8101, 8102}));
    // A weapon whose row is gone fights as the new-leg weapon; the save keeps it.
    EXPECT_EQ(TentacleModule::GetEquippedTentacleInfo(),
              (std::vector<TentacleInfo>{{0, 7118}, {1, 7117}, {2, 7118}, {3, 7117}, {4, 7121}}));
    // The text keeps the saved 9999 where the list above shows the replacement 7117, so the saved
    // choice is not overwritten.
    EXPECT_EQ(TentacleModule::GetEquippedTentacleStr(), "7118,7117,7118,9999,7121");
    EXPECT_TRUE(TentacleModule::IsEquippedTentacle(7121));
    EXPECT_FALSE(TentacleModule::IsEquippedTentacle(7120));
}

TEST_F(TentacleTest, ADamagedSaveIsMadeWholeAtStart) {
    struct Case {
        const char* name;
        int32_t legs;
        std::vector<int32_t> armed;
        int32_t slots;
        int32_t legsAfter;
        std::vector<int32_t> armedAfter;
        int32_t slotsAfter;
    };
    // Legs are brought into the range 3 to 12 and cards into 1 to 8, so 40 legs become 12 and 0
    // cards become 1. The armed list then follows the corrected leg count: extra weapons are cut
    // from the end, missing ones are filled with 7117.
    const Case cases[] = {
        {"fewer weapons than legs", 4, {7120}, 8, 4, {7120, 7117, 7117, 7117}, 8},
        {"more weapons than legs", 3, {7120, 7121, 7123, 7122, 7118}, 8, 3, {7120, 7121, 7123}, 8},
        {"no weapons at all", 3, {}, 8, 3, {7117, 7117, 7117}, 8},
        {"more legs than a ship holds",
         40,
         {7120},
         8,
         12,
         {7120, 7117, 7117, 7117, 7117, 7117, 7117, 7117, 7117, 7117, 7117, 7117},
         8},
        {"fewer legs than a ship starts with", 1, {7120}, 8, 3, {7120, 7117, 7117}, 8},
        {"more cards than the shop holds", 3, {7117, 7117, 7117}, 20, 3, {7117, 7117, 7117}, 8},
        {"no cards", 3, {7117, 7117, 7117}, 0, 3, {7117, 7117, 7117}, 1},
    };
    for (const Case& c : cases) {
        Reopen();
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::TENTACLELIMIT, c.legs);
        ArchiveModule::Set<std::vector<int32_t>>(ArchiveCatalogueDefine::ARMED_WEAPONLIST, c.armed);
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::EQUIPMENTSLOTLIMIT, c.slots);
        // Listening begins before Start, because that is where the repairs are made and reported.
        testsupport::ExpectErrors expected{{"Saved"}};
        Start();
        EXPECT_GT(expected.Warnings(), 0u) << c.name;
        // The armed list's own warning is asked for only where the leg count was valid and the
        // list did not match it, as in the first three rows. With 40 saved legs or 1, the leg
        // count is at fault as well.
        if (c.armed.size() != static_cast<size_t>(c.legs) && c.legs >= 3 && c.legs <= 12) {
            EXPECT_TRUE(expected.Has("armed list")) << c.name;
        }
        EXPECT_EQ(TentacleModule::TentacleLimit(), c.legsAfter) << c.name;
        EXPECT_EQ(TentacleModule::EquipmentSlot(), c.slotsAfter) << c.name;
        EXPECT_EQ(TentacleModule::GetEquippedTentacleID(), c.armedAfter) << c.name;
        // Repairs are stored during the start itself, so the next start finds a whole save.
        EXPECT_EQ(StoredArmed(), c.armedAfter) << c.name;
        EXPECT_EQ(ArchiveModule::Get<int32_t>(ArchiveCatalogueDefine::TENTACLELIMIT, 0), c.legsAfter)
            << c.name;
        EXPECT_EQ(ArchiveModule::Get<int32_t>(ArchiveCatalogueDefine::EQUIPMENTSLOTLIMIT, 0), c.slotsAfter)
            << c.name;
    }
}

TEST_F(TentacleTest, AnUnreadableOwnedListIsRebuiltFromTheCardsAndTheLegs) {
    // JSON cut off in the middle of a key, so not one record can be read from it.
    ArchiveModule::Set(ArchiveCatalogueDefine::LAB_EQUIPMENTS, "{\"equipmentList\":[{\"Equip");
    SaveCards({7120, 7121, 7120});
    SaveLegs({7123, 7117, 7121});
    {
        testsupport::ExpectErrors expected({"LAB_EQUIPMENTS", "rebuilt"});
        Start();
        EXPECT_TRUE(expected.Has(engine::LogLevel::Warning, "rebuilt")) << expected.Dump();
    }
    // 7118 is in neither the cards nor the legs and is restored all the same. Then come the cards
    // 7120 and 7121 and from the legs 7123; repeats are dropped, and 7117 gets no record.
    const std::vector<int> owned{7118, 7120, 7121, 7123};
    EXPECT_EQ(Ids(TentacleModule::GetLabEquipments()), owned);
    EXPECT_EQ(StoredIds(ArchiveCatalogueDefine::LAB_EQUIPMENTS), owned);
    EXPECT_TRUE(TentacleModule::IsOwnedTentacle(7123));

    // A repeated record in a readable list is kept once.
    SaveOwned({{7118, false}, {7120, false}, {7120, true}});
    Start();
    EXPECT_EQ(Ids(TentacleModule::GetLabEquipments()), (std::vector<int>{7118, 7120}));
}

TEST_F(TentacleTest, TheFoldCurveFoldsALegSmoothlyAllTheWayIn) {
    auto text = engine::ReadWholeFile(std::string(GAME_SOURCE_DIR) + "/content/Curves/FoldCurve.curve.json");
    ASSERT_TRUE(static_cast<bool>(text));
    auto curve = engine::AnimationCurve::Parse(text.Value(), "FoldCurve.curve.json");
    ASSERT_TRUE(static_cast<bool>(curve)) << curve.Error().Text();
    const engine::AnimationCurve& fold = *curve.Value();
    // No jump where a leg enters the fold range, fully folded straight down.
    EXPECT_FLOAT_EQ(fold.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(fold.Evaluate(1), 1);
    float last = 0;
    // Checks 101 points from 0 to 1. Each value may fall below the one before by at most 1e-6,
    // which allows for float rounding but not for a leg that unfolds again on the way in.
    for (int i = 0; i <= 100; ++i) {
        const float value = fold.Evaluate(i / 100.0f);
        EXPECT_GE(value, last - 1e-6f) << "at " << i / 100.0f;
        EXPECT_LE(value, 1.0f + 1e-6f) << "at " << i / 100.0f;
        last = value;
    }
    // Most of the fold happens before the leg points halfway down.
    EXPECT_GT(fold.Evaluate(0.5f), 0.75f);

    // The module reads it from the content.
    engine::AssetStore store(std::string(GAME_SOURCE_DIR) + "/content");
    // The kinds have to be registered before Start, which is when the module looks for its curve.
    engine::RegisterAnimationAssetKinds(store);
    Start();
    EXPECT_FLOAT_EQ(TentacleModule::GetCurveData()->FoldCurve.Evaluate(0.45f), fold.Evaluate(0.45f));
    // The module belongs to the fixture and would outlive the local store, so it is ended here
    // while the store still exists.
    tentacles.reset();
}

TEST_F(TentacleTest, AMissingFoldCurveFallsBackToAStraightLine) {
    // This store looks in the test's own folder instead of the game content, so there is no curve
    // to find.
    engine::AssetStore store(Folder().string());
    engine::RegisterAnimationAssetKinds(store);
    testsupport::ExpectErrors expected{{"Curves/FoldCurve"}};
    Start();
    // The store names the missing file; the loadout says what it does instead.
    EXPECT_EQ(expected.Errors(), 1u) << expected.Dump();
    // Exact counts, so a failure that is reported twice, or passed over by either side, fails the
    // test.
    EXPECT_EQ(expected.Warnings(), 1u) << expected.Dump();
    EXPECT_FLOAT_EQ(TentacleModule::GetCurveData()->FoldCurve.Evaluate(0.25f), 0.25f);
    tentacles.reset();
}

} // namespace
} // namespace tentacletest
