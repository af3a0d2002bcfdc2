/*
 * Drives the two ways of changing a tentacle loadout, dropping a new leg at an angle and putting a
 * bought card on an existing leg, and checks the result in the module, the archive, the balances
 * and the recorded messages and events. Each test writes a save and then calls Start, which loads
 * it and empties rec, so saving has to come first. When coins are short, neither way finishes at
 * once: an exchange offer is made, and the test carries out the exchange itself before calling the
 * offer's callback. That callback has to check balance and state again, since it can be called
 * late, falsely or twice.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/flow/TentacleTestSupport.h"

namespace tentacletest {
namespace {

// Armed list of count legs that all hold 7117, the weapon a new leg starts with and the one the
// three legs hold when no legs were saved. The count must not be negative, because the cast to
// size_t would turn it into a huge size.
std::vector<int32_t> Legs(int count) {
    return std::vector<int32_t>(static_cast<size_t>(count), 7117);
}

// The slot follows from the angle measured from the first leg at 90, divided by the sector of 360
// / 3 = 120 degrees; the whole part tells how many further legs come before the new one. A drop at
// 60 lies 330 degrees past the first leg, which gives 2, so 7117 lands at the end of the list.
TEST_F(TentacleTest, ANewLegGoesWhereItWasDroppedAndIsPaidFor) {
    struct Case {
        float angle;
        std::vector<int32_t> armed;
    };
    // The legs 7120, 7121 and 7123 sit at 90, 210 and 330.
    const Case cases[] = {
        {90, {7120, 7117, 7121, 7123}},                                   // on the first leg: after it
        {150, {7120, 7117, 7121, 7123}}, {210, {7120, 7121, 7117, 7123}}, // on a border: the later sector
        {330, {7120, 7121, 7123, 7117}}, {60, {7120, 7121, 7123, 7117}},  // just before the first leg
    };
    for (const Case& c : cases) {
        Reopen();
        SaveLegs({7120, 7121, 7123});
        Start(1200, 0);
        EXPECT_TRUE(TentacleModule::PlaceNewTentacleByDragging(c.angle)) << c.angle;
        EXPECT_EQ(TentacleModule::GetEquippedTentacleID(), c.armed) << c.angle;
        EXPECT_EQ(StoredArmed(), c.armed) << c.angle;
        EXPECT_EQ(TentacleModule::TentacleLimit(), 4) << c.angle;
        EXPECT_EQ(ArchiveModule::Get<int32_t>(ArchiveCatalogueDefine::TENTACLELIMIT, 0), 4) << c.angle;
        // Three legs select the row with ID 3002, so 1000 of the 1200 coins are spent.
        EXPECT_EQ(Coins(), 200) << c.angle;
        EXPECT_EQ(rec.messages, std::vector<std::string>{"NewTentacleEquip"}) << c.angle;
        const std::vector<Event> events{{"resource_spend",
                                         {{"resource_type", std::string("coin")},
                                          {"spend_source", std::string("ExtraLeg")},
                                          {"amount", int64_t{1000}}}}};
        EXPECT_EQ(rec.events, events) << c.angle;
    }
}

TEST_F(TentacleTest, TheTwelfthLegIsTheLastAndDiamondLegsNeedDiamonds) {
    SaveLegs(Legs(11));
    Start(0, 700);
    EXPECT_FALSE(TentacleModule::IsTentacleReachLimit());
    ASSERT_NE(TentacleModule::GetNewTentacleCost(), nullptr);
    // The price row depends on the legs already there: 11 legs give row 3010, 600 diamonds, which
    // leaves 100 of the 700.
    EXPECT_EQ(TentacleModule::GetNewTentacleCost()->ID, 3010);
    EXPECT_TRUE(TentacleModule::PlaceNewTentacleByDragging(90));
    EXPECT_EQ(TentacleModule::TentacleLimit(), 12);
    EXPECT_EQ(Diamonds(), 100);
    ASSERT_EQ(rec.events.size(), 1u);
    EXPECT_EQ(rec.events[0].second["resource_type"], Value(std::string("gem")));
    EXPECT_TRUE(TentacleModule::IsTentacleReachLimit());
    EXPECT_EQ(TentacleModule::GetNewTentacleCost(), nullptr);

    // The assignment keeps rec at the same address, so the listeners Start bound to &rec go on
    // working and only the recorded data is dropped.
    rec = Recorder{};
    EXPECT_FALSE(TentacleModule::PlaceNewTentacleByDragging(90));
    EXPECT_EQ(TentacleModule::TentacleLimit(), 12);
    // With twelve legs the refusal is silent: it must not look like a shortage, which would open a
    // screen or make an offer.
    EXPECT_TRUE(rec.offers.empty() && rec.screens.empty() && rec.messages.empty());

    // Short of diamonds: no exchange of coins is offered for them; the shortage screen is.
    Reopen();
    SaveLegs(Legs(8));
    // The ninth leg costs 150 diamonds (row 3007), 50 more than there are. The large coin balance
    // shows that coins cannot stand in for them.
    Start(99999, 100);
    EXPECT_FALSE(TentacleModule::PlaceNewTentacleByDragging(90));
    EXPECT_TRUE(rec.offers.empty());
    EXPECT_EQ(rec.screens, std::vector<std::string>{"GemLacknessUI"});
    EXPECT_EQ(TentacleModule::TentacleLimit(), 8);
    EXPECT_EQ(StoredArmed(), Legs(8));
    EXPECT_EQ(Coins(), 99999);
    EXPECT_EQ(Diamonds(), 100);

    // A drop with no angle places nothing.
    EXPECT_FALSE(TentacleModule::PlaceNewTentacleByDragging(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(Diamonds(), 100);
}

TEST_F(TentacleTest, ALegShortOfCoinsIsPlacedOnlyWhenTheExchangeCoversIt) {
    SaveLegs({7120, 7121, 7123});
    Start(880, 5);
    EXPECT_FALSE(TentacleModule::PlaceNewTentacleByDragging(210));
    ASSERT_EQ(rec.offers.size(), 1u);
    // The leg costs 1000, so 120 coins are missing. At 50 coins a diamond that is 2.4 diamonds,
    // rounded up to 3. The offer still names the 120 missing coins, not the 150 that 3 diamonds
    // bring.
    EXPECT_EQ(rec.offers[0].diamonds, 3);
    EXPECT_EQ(rec.offers[0].coins, 120);
    // A copy, because it is called several times below and a reference into rec.offers would
    // dangle if another offer made the vector grow.
    const ExchangeOffer::CallBack done = rec.offers[0].callBack;

    done(false);
    EXPECT_EQ(TentacleModule::TentacleLimit(), 3);
    // Told the exchange went through while the coins are still short: no free leg.
    done(true);
    EXPECT_EQ(TentacleModule::TentacleLimit(), 3);
    EXPECT_EQ(StoredArmed(), (std::vector<int32_t>{7120, 7121, 7123}));
    EXPECT_EQ(Coins(), 880);

    ASSERT_TRUE(
        CurrencyModule::ExchangeCurrencyToAnother(CurrencyDefine::Diamond, CurrencyDefine::Coin, 3, 50));
    // 880 + 3 * 50 = 1030 now covers the price and leaves 30. The leg lands third, where the drop
    // at 210 put it, so the angle has to survive from the drop to the callback.
    done(true);
    EXPECT_EQ(TentacleModule::TentacleLimit(), 4);
    EXPECT_EQ(StoredArmed(), (std::vector<int32_t>{7120, 7121, 7117, 7123}));
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(rec.messages, std::vector<std::string>{"NewTentacleEquip"});
    // The offer was for the fourth leg; it does not buy a fifth.
    done(true);
    EXPECT_EQ(TentacleModule::TentacleLimit(), 4);
}

TEST_F(TentacleTest, ACardIsBoughtOnceAndArmsTheNearestLeg) {
    SaveOwned({{7118, false}, {7120, false}, {7121, false}});
    SaveCards({7118, 7120, 7121});
    Start(1000, 0);
    const EquipmentInfoPtr card = Card(7120);
    TentacleModule::SetReplaceEquipment(card);
    EXPECT_EQ(rec.messages, std::vector<std::string>{"SlotSelect 7120"});
    EXPECT_EQ(TentacleModule::GetReplaceEquipment(), card);

    // 200 is 10 degrees from the leg at 210 and 110 from the one at 90, so the second leg is
    // rearmed. The price is the BuyCost of 200, not the UnlockCost of 2000.
    EXPECT_TRUE(TentacleModule::ReplaceTentacle(200));
    EXPECT_EQ(StoredArmed(), (std::vector<int32_t>{7117, 7120, 7117}));
    EXPECT_TRUE(card->IsPurchased);
    const auto stored = SerializableEquipmentList::FromJson(
        ArchiveModule::Get(ArchiveCatalogueDefine::EQUIPMENT_SLOTS, ""), "EQUIPMENT_SLOTS");
    // Read back from the archive, since a sale marked only in memory would put the card on offer
    // again after a restart. 7120 is the second card saved above.
    EXPECT_TRUE(stored.ToList()[1]->IsPurchased);
    EXPECT_EQ(Coins(), 800);
    EXPECT_EQ(rec.messages, (std::vector<std::string>{"SlotSelect 7120", "SlotRefresh", "NewTentacleEquip"}));
    const std::vector<Event> events{{"resource_spend",
                                     {{"resource_type", std::string("coin")},
                                      {"spend_source", std::string("WeaponPurchase")},
                                      {"amount", int64_t{200}}}},
                                    {"Weapon_Purchased", {{"weapon_id", int64_t{7120}}}}};
    EXPECT_EQ(rec.events, events);
    EXPECT_EQ(TentacleModule::GetReplaceEquipment(), nullptr);

    // The sold card cannot be bought again.
    TentacleModule::SetReplaceEquipment(card);
    EXPECT_FALSE(TentacleModule::ReplaceTentacle(90));
    EXPECT_EQ(Coins(), 800);
    EXPECT_EQ(StoredArmed(), (std::vector<int32_t>{7117, 7120, 7117}));

    // Halfway between the first two legs the first one takes the weapon.
    TentacleModule::SetReplaceEquipment(Card(7121));
    EXPECT_TRUE(TentacleModule::ReplaceTentacle(150));
    EXPECT_EQ(StoredArmed(), (std::vector<int32_t>{7121, 7120, 7117}));
    EXPECT_EQ(Coins(), 550);
}

TEST_F(TentacleTest, ACardThatIsNotOnOfferBuysNothing) {
    SaveOwned({{7118, false}, {7120, false}});
    SaveCards({7118, 7120, 9999});
    // 5000 coins exceed every BuyCost in the table, so no refusal below can come from a lack of
    // money.
    Start(5000, 0);
    struct Case {
        const char* name;
        std::function<EquipmentInfoPtr()> card;
    };
    // The cards are fetched by lambdas so that the refill happens only when its own case is
    // reached, after the saved card 9999 has been looked up.
    const Case cases[] = {
        {"no card picked up", [] { return EquipmentInfoPtr{}; }},
        {"a card whose weapon has no row", [] { return Card(9999); }},
        {"a card from before a refill",
         [] {
             EquipmentInfoPtr old = Card(7120);
             TentacleModule::GenerateNewEquipments();
             return old;
         }},
    };
    for (const Case& c : cases) {
        TentacleModule::SetReplaceEquipment(c.card());
        // Picking up a card can itself send a message, so the list is emptied here to leave only
        // what ReplaceTentacle sends.
        rec.messages.clear();
        EXPECT_FALSE(TentacleModule::ReplaceTentacle(90)) << c.name;
        EXPECT_TRUE(rec.messages.empty()) << c.name;
        EXPECT_EQ(Coins(), 5000) << c.name;
        EXPECT_EQ(TentacleModule::GetEquippedTentacleID(), Legs(3)) << c.name;
        EXPECT_TRUE(rec.offers.empty()) << c.name;
    }
}

TEST_F(TentacleTest, ACardShortOfCoinsIsBoughtWhenTheExchangeGoesThrough) {
    SaveOwned({{7118, false}, {7120, false}});
    SaveCards({7118, 7120});
    Start(50, 3);
    const EquipmentInfoPtr card = Card(7120);
    TentacleModule::SetReplaceEquipment(card);
    EXPECT_FALSE(TentacleModule::ReplaceTentacle(330));
    ASSERT_EQ(rec.offers.size(), 1u);
    // 200 - 50 = 150 coins are missing, exactly 3 diamonds at 50 each, so the purchase later ends
    // with 0 coins.
    EXPECT_EQ(rec.offers[0].diamonds, 3);
    EXPECT_EQ(rec.offers[0].coins, 150);
    // A purchase waiting on the exchange keeps the card picked up.
    EXPECT_EQ(TentacleModule::GetReplaceEquipment(), card);
    EXPECT_FALSE(card->IsPurchased);

    ASSERT_TRUE(
        CurrencyModule::ExchangeCurrencyToAnother(CurrencyDefine::Diamond, CurrencyDefine::Coin, 3, 50));
    rec.offers[0].callBack(true);
    EXPECT_TRUE(card->IsPurchased);
    EXPECT_EQ(StoredArmed(), (std::vector<int32_t>{7117, 7117, 7120}));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(TentacleModule::GetReplaceEquipment(), nullptr);
    // Completing the same offer twice does not sell the card twice.
    ASSERT_TRUE(CurrencyModule::ModCurrency(CurrencyDefine::Coin, 500, false));
    rec.offers[0].callBack(true);
    // 500 coins would pay the price of 200 again, so an unchanged balance shows that the finished
    // sale, not a shortage, stops the second call.
    EXPECT_EQ(Coins(), 500);
}

} // namespace
} // namespace tentacletest
