/*
 * Drives the currency module through its static calls and compares four views of the outcome: the
 * returned result, the balance held in memory, the values in the save, and what reached the
 * message bus and analytics. Start writes the balances to a fresh save, builds a module on it and
 * empties the recorder, so a table row never inherits anything from the row before. The hooks set
 * in SetUp and the listener added in Start all write into the one recorder, which the tests then
 * compare in order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "battle/control/GameControlModule.h"
#include "battle/world/SpawnEnemyModule.h"
#include "flow/CurrencyModule.h"
#include "flow/CurrencyValueChangedMessage.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/GameTrack.h"
#include "framework/save/ArchiveModule.h"
#include "tests/framework/save/ArchiveTestSupport.h"

namespace {

constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
// This value has no positive counterpart in int32_t, so a spend of it catches code that negates
// the amount before checking it against the balance.
constexpr int32_t MIN = std::numeric_limits<int32_t>::min();
constexpr auto COIN = CurrencyDefine::Coin;
constexpr auto DIAMOND = CurrencyDefine::Diamond;

struct Change {
    CurrencyDefine currency;
    // The change really applied, not the one asked for: a gain of 100 on MAX - 10 is announced as
    // 10.
    int32_t changed;
    int32_t current;
    bool operator==(const Change&) const = default;
};
using UserData = std::pair<std::string, int64_t>;
using Event = std::map<std::string, std::variant<int64_t, std::string>>;

// What the module told its bus and analytics.
struct Recorder {
    std::vector<Change> changes;
    std::vector<UserData> userData;
    std::vector<Event> gains;
    void OnChanged(CurrencyValueChangedMessage* msg) {
        changes.push_back({msg->CurrencyType, msg->ChangedValue, msg->CurrentValue});
    }
};

// Balances come from the save, as at start: the module reads them in InitModule.
class CurrencyModuleTest : public archivetest::ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        // Both hooks capture the fixture, so TearDown has to clear them before the fixture is
        // destroyed.
        GameTrack::SetUserDataHook([this](std::string_view name, int64_t count) {
            rec.userData.emplace_back(std::string(name), count);
        });
        GameTrack::SetHook([this](std::string_view name, std::initializer_list<GameTrack::Param> params) {
            // Other analytics events are dropped here, so tests can count gains without knowing
            // what else is tracked.
            if (name != CurrencyModule::RESOURCE_GAIN)
                return;
            Event event;
            // Keys and names are copied into the map, which also makes the comparison independent
            // of the order of the parameters.
            for (const GameTrack::Param& p : params)
                event[std::string(p.Key)] = p.Value;
            rec.gains.push_back(std::move(event));
        });
    }
    void TearDown() override {
        currency.reset();
        GameTrack::SetHook(nullptr);
        GameTrack::SetUserDataHook(nullptr);
        ArchiveTest::TearDown();
    }
    // A fresh save holding these balances and diamonds spent, and a module started on it.
    void Start(int32_t coins, int32_t diamonds, int32_t diamondsSpent = 0) {
        // The previous module goes before its save is replaced, so two modules never exist at once
        // and the old one never sees the new save.
        currency.reset();
        Reopen();
        ArchiveModule::Set<int32_t>("CURRENCY_VALUECoin", coins);
        ArchiveModule::Set<int32_t>("CURRENCY_VALUEDiamond", diamonds);
        ArchiveModule::Set<int32_t>("DiamondSpendInGemPack", diamondsSpent);
        currency = std::make_unique<CurrencyModule>();
        currency->InitModule();
        // Emptied after InitModule, so that reports made while starting do not count. Assigning a
        // new value keeps rec at the same address, which the listener relies on.
        rec = Recorder{};
        CurrencyModule::AddMsgListener<CurrencyValueChangedMessage>(&rec, &Recorder::OnChanged);
    }
    // The default of -1 tells a missing key from a stored balance of zero.
    static int32_t Saved(const char* key) { return ArchiveModule::Get<int32_t>(key, -1); }

    // Declared ahead of currency, so the message pool exists before a module is built and is
    // destroyed after it.
    GameMessagePool messages;
    std::unique_ptr<CurrencyModule> currency;
    Recorder rec;
};

TEST_F(CurrencyModuleTest, ChangesStoreReportAndAnnounceOrRefuseWithNoTrace) {
    struct Case {
        const char* name;
        CurrencyDefine currency;
        int32_t start;
        int value;
        bool ok;
        int32_t after;
        std::vector<UserData> userData; // empty on a refusal, as are the message and the save
        int32_t diamondsSpent;          // from 5 before
    };
    // Spending 50 of 50 succeeds and 51 is refused, which fixes the limit at exactly zero. Gains
    // stop at MAX: from MAX - 10 a gain of 100 adds 10, and at MAX it adds 0 yet still succeeds
    // and is reported.
    const Case cases[] = {
        {"spending the whole balance", COIN, 50, -50, true, 0, {{"spend_coin", 50}}, 5},
        {"spending one more than the balance", COIN, 50, -51, false, 50, {}, 5},
        {"a zero change", COIN, 50, 0, true, 50, {{"get_coin", 0}}, 5},
        {"a coin gain", COIN, 50, 25, true, 75, {{"get_coin", 25}}, 5},
        {"spending diamonds", DIAMOND, 40, -30, true, 10, {{"spend_gem", 30}}, 35},
        {"a diamond gain", DIAMOND, 40, 7, true, 47, {{"get_gem", 7}}, 5},
        {"a gain past the largest balance stops there",
         COIN,
         MAX - 10,
         100,
         true,
         MAX,
         {{"get_coin", 10}},
         5},
        {"a gain at the largest balance", DIAMOND, MAX, MAX, true, MAX, {{"get_gem", 0}}, 5},
        {"the most negative spend", COIN, MAX, MIN, false, MAX, {}, 5},
        {"a currency not held", CurrencyDefine::Undefined, 0, 10, false, 0, {}, 5},
    };
    for (const Case& c : cases) {
        // The starting balance goes to the currency under test and the other one gets zero. The
        // last argument is the 5 that diamondsSpent counts from.
        Start(c.currency == DIAMOND ? 0 : c.start, c.currency == DIAMOND ? c.start : 0, 5);
        EXPECT_EQ(CurrencyModule::ModCurrency(c.currency, c.value, true), c.ok) << c.name;
        EXPECT_EQ(CurrencyModule::GetCurrencyValue(c.currency), c.after) << c.name;
        EXPECT_EQ(rec.userData, c.userData) << c.name;
        // Only the diamond spend moves this total, 5 + 30 = 35; coin spends and gains of either
        // currency leave it at 5.
        EXPECT_EQ(Saved("DiamondSpendInGemPack"), c.diamondsSpent) << c.name;
        // An unheld currency has no save key, and the choice below would read the diamond key for
        // it.
        if (c.currency == CurrencyDefine::Undefined)
            continue;
        EXPECT_EQ(Saved(c.currency == COIN ? "CURRENCY_VALUECoin" : "CURRENCY_VALUEDiamond"), c.after)
            << c.name;
        // The announced change is worked out from the balances, so it holds for capped gains too.
        // A zero change is still announced, as {COIN, 0, 50}.
        const std::vector<Change> announced =
            c.ok ? std::vector<Change>{{c.currency, c.after - c.start, c.after}} : std::vector<Change>{};
        EXPECT_EQ(rec.changes, announced) << c.name;
    }
}

TEST_F(CurrencyModuleTest, ExchangeChangesBothSidesOrNeither) {
    struct Case {
        const char* name;
        CurrencyDefine to;
        int fromValue;
        int ratio;
        bool ok;
        int32_t coinsAfter;
        int32_t diamondsAfter;
    };
    // Diamonds to coins from 10 diamonds and 100 coins.
    const Case cases[] = {
        {"the popup's rate", COIN, 10, 50, true, 600, 0},
        {"part of the diamonds", COIN, 4, 50, true, 300, 6},
        {"short of diamonds", COIN, 11, 50, false, 100, 10},
        {"a negative amount would run it backwards", COIN, -10, 50, false, 100, 10},
        {"a negative ratio", COIN, 10, -50, false, 100, 10},
        {"the second change cannot be made", CurrencyDefine::Undefined, 10, 50, false, 100, 10},
        {"a product past the largest balance", COIN, 10, MAX, true, MAX, 0},
    };
    // At the popup's rate 10 diamonds give 10 * 50 = 500 coins, so 100 becomes 600. In the last
    // row 10 * MAX does not fit in int32_t, yet the coins end at MAX and all 10 diamonds are
    // spent.
    for (const Case& c : cases) {
        Start(100, 10);
        EXPECT_EQ(CurrencyModule::ExchangeCurrencyToAnother(DIAMOND, c.to, c.fromValue, c.ratio), c.ok)
            << c.name;
        EXPECT_EQ(CurrencyModule::GetCurrencyValue(COIN), c.coinsAfter) << c.name;
        EXPECT_EQ(CurrencyModule::GetCurrencyValue(DIAMOND), c.diamondsAfter) << c.name;
        EXPECT_EQ(Saved("CURRENCY_VALUECoin"), c.coinsAfter) << c.name;
        EXPECT_EQ(Saved("CURRENCY_VALUEDiamond"), c.diamondsAfter) << c.name;
        // One message for each side of the exchange. A refusal sends none, so the diamonds may not
        // be taken and then handed back when the second side fails.
        EXPECT_EQ(rec.changes.size(), c.ok ? 2u : 0u) << c.name;
    }
}

TEST_F(CurrencyModuleTest, DoubledLootCreditsTwiceAndReportsTheLootItself) {
    Start(10, 1);
    const CurrencyModule::LootMap loot{{COIN, 100}, {DIAMOND, 3}};
    // Doubling pays 10 + 2 * 100 = 210 coins and 1 + 2 * 3 = 7 diamonds, while the gain events
    // keep the single amounts 100 and 3.
    CurrencyModule::StoreLoot(loot, true);
    EXPECT_EQ(CurrencyModule::GetCurrencyValue(COIN), 210);
    EXPECT_EQ(CurrencyModule::GetCurrencyValue(DIAMOND), 7);
    EXPECT_EQ(rec.changes, (std::vector<Change>{{COIN, 200, 210}, {DIAMOND, 6, 7}}));
    // No battle was won here.
    const std::vector<Event> gains{
        {{"resource_type", std::string("coin")},
         {"gain_source", std::string("levelFailed")},
         {"amount", int64_t{100}}},
        {{"resource_type", std::string("gem")},
         {"gain_source", std::string("levelFailed")},
         {"amount", int64_t{3}}},
    };
    EXPECT_EQ(rec.gains, gains);

    // Only the recorder is emptied; the balance carries on, so 210 + 5 = 215 below.
    rec = Recorder{};
    CurrencyModule::StoreLoot(CurrencyModule::LootMap{{COIN, 5}}, false);
    EXPECT_EQ(CurrencyModule::GetCurrencyValue(COIN), 215);
    ASSERT_EQ(rec.gains.size(), 1u);
    EXPECT_EQ(rec.gains[0]["amount"], (std::variant<int64_t, std::string>(int64_t{5})));

    // Null loot pays nothing, even when doubled.
    CurrencyModule::StoreLoot(nullptr, true);
    EXPECT_EQ(CurrencyModule::GetCurrencyValue(COIN), 215);
}

// Waves whose end wave is over: battle control judges the battle a win.
class WonWaves : public SpawnEnemyModule {
protected:
    bool EndWaveFinished() const override { return true; }
};

TEST_F(CurrencyModuleTest, LootGainsNameTheJudgedResult) {
    struct Case {
        const char* name;
        bool battle;
        bool won;
        const char* source;
    };
    const Case cases[] = {
        {"a won battle", true, true, "levelAchieved"},
        {"a battle not won", true, false, "levelFailed"},
        {"no battle control", false, false, "levelFailed"},
    };
    for (const Case& c : cases) {
        Start(0, 0);
        // Declared before the control, so the waves are still there when the control is destroyed.
        // Both end with the row, which leaves the last row without any control.
        std::unique_ptr<SpawnEnemyModule> waves =
            c.won ? std::make_unique<WonWaves>() : std::make_unique<SpawnEnemyModule>();
        std::unique_ptr<GameControlModule> control =
            c.battle ? std::make_unique<GameControlModule>() : nullptr;
        // Judged before the loot is stored, because the gain event names the result known at that
        // moment. The call is also made with no control present.
        GameControlModule::JudgeResult();
        CurrencyModule::StoreLoot(CurrencyModule::LootMap{{DIAMOND, 2}}, false);
        ASSERT_EQ(rec.gains.size(), 1u) << c.name;
        EXPECT_EQ(rec.gains[0]["gain_source"], (std::variant<int64_t, std::string>(std::string(c.source))))
            << c.name;
    }
}

TEST_F(CurrencyModuleTest, WithoutAModuleNothingIsHeldOrChanged) {
    Start(100, 100);
    // The static calls stay callable after this; with no module behind them they answer zero or
    // false, and even a need of 0 is not met.
    currency.reset();
    EXPECT_EQ(CurrencyModule::GetCurrencyValue(COIN), 0);
    EXPECT_FALSE(CurrencyModule::IsCurrencyEnough(COIN, 0));
    EXPECT_FALSE(CurrencyModule::ModCurrency(COIN, 5, false));
    EXPECT_FALSE(CurrencyModule::ExchangeCurrencyToAnother(DIAMOND, COIN, 1, 50));
    CurrencyModule::StoreLoot(CurrencyModule::LootMap{{COIN, 5}}, false);
    // The stored balance survives both the module's end and the refused calls after it.
    EXPECT_EQ(Saved("CURRENCY_VALUECoin"), 100);
    EXPECT_TRUE(rec.userData.empty());
    EXPECT_TRUE(rec.gains.empty());
}

TEST_F(CurrencyModuleTest, EnoughMeansAtLeastTheNeed) {
    Start(30, 0);
    EXPECT_TRUE(CurrencyModule::IsCurrencyEnough(COIN, 30));
    EXPECT_FALSE(CurrencyModule::IsCurrencyEnough(COIN, 31));
    EXPECT_TRUE(CurrencyModule::IsCurrencyEnough(DIAMOND, 0));
    // A zero need is met by an empty balance, but not by a currency that is not held.
    EXPECT_FALSE(CurrencyModule::IsCurrencyEnough(CurrencyDefine::Undefined, 0));
}

} // namespace
