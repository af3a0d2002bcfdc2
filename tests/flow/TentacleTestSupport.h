/*
 * Sets up what the loadout tests run on: small fixed tables, helpers that write a save, and a
 * Recorder that collects what the modules send out. SetUp parses the tables and installs hooks
 * that write into rec; a test then fills the save, and Start builds both modules on it and
 * subscribes rec to their messages. Afterwards the test compares the modules' own answers with
 * what the Stored helpers read from the archive. The hooks and listeners point into the fixture,
 * so TearDown has to remove them before it is destroyed.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Random.h"
#include "flow/CurrencyModule.h"
#include "flow/EnumTentacleUnlock.h"
#include "flow/ExchangeOffer.h"
#include "flow/ScreenDirectory.h"
#include "flow/TentacleMessages.h"
#include "flow/TentacleModule.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/LegsBuyingTemplate.h"
#include "framework/config/SlotTemplate.h"
#include "framework/config/TentacleTemplate.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/GameTrack.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "framework/save/ArchiveModule.h"
#include "tests/framework/save/ArchiveTestSupport.h"

namespace tentacletest {

using U = EnumTentacleUnlock;
using Value = std::variant<int64_t, std::string>;
using Event = std::pair<std::string, std::map<std::string, Value>>;

// A small weapon table: one weapon of each unlock way, priced so that a test can see which
// price was paid.
struct WeaponRow {
    // The rows in Weapons() are filled by position, so a field added or moved here shifts their
    // values.
    int id;
    int unlockWay;
    int unlockCost;
    int buyCost;
    // Rows that stop after buyCost get 0 for this and for passiveBuff.
    int skill = 0;
    int passiveBuff = 0;
};
inline const std::vector<WeaponRow>& Weapons() {
    static const std::vector<WeaponRow> rows = {
        {7117, U::DEFAULT, 0, 100, 17117, 0}, {7118, U::DEFAULT, 0, 150, 17118, 8101},
        {7120, U::COIN, 2000, 200, 17120, 0}, {7121, U::DIAMOND, 300, 250, 0, 8102},
        {7122, U::REWARD_VIDEO, 3, 300},      {7123, U::LEVEL_UNLOCK, 0, 350},
        {7124, U::DEVELOPING, 0, 400},        {7125, U::SUBSCRIBE, 0, 450},
        {7106, U::COIN, 3000, 500},           {7126, U::DIAMOND, 900, 550},
        {7127, U::REWARD_VIDEO, 8, 600},
    };
    return rows;
}

inline std::string WeaponTable() {
    std::string text = "[";
    for (const WeaponRow& r : Weapons()) {
        const std::string id = std::to_string(r.id);
        // The text starts as "[", so a size above 1 means a row is already there and needs a comma
        // before the next.
        if (text.size() > 1)
            text += ",";
        // Names, addresses and the idle animation are derived from the ID; 7120 gets AnimationIdle
        // 71201, the ID with a 1 appended. Nothing is escaped, which holds only while the values
        // are numbers.
        text += "{\"ID\":" + id + ",\"NameID\":\"Tentacle_Name_" + id +
                "\",\"AssetAddress\":\"Tentacle/Tentacle" + id + "\",\"AnimationIdle\":" + id +
                "1,\"SkillID1\":" + std::to_string(r.skill) +
                ",\"PassiveBuff\":" + std::to_string(r.passiveBuff) +
                ",\"UnlockWay\":" + std::to_string(r.unlockWay) +
                ",\"UnlockCost\":" + std::to_string(r.unlockCost) +
                ",\"BuyCost\":" + std::to_string(r.buyCost) + "}";
    }
    return text + "]";
}

// Slot prices for 1 to 7 cards; leg prices for 3 to 11 legs, diamonds from 8 legs on.
inline constexpr const char* SLOT_TABLE = R"([{"ID":0,"Cost":500},{"ID":1,"Cost":1000},{"ID":2,"Cost":2000},
    {"ID":3,"Cost":3000},{"ID":4,"Cost":5000},{"ID":5,"Cost":8000},{"ID":6,"Cost":12000}])";
// The ID is 2999 plus the legs owned before the purchase: 3 legs read row 3002 and 11 legs row
// 3010. There is no row for 12 legs. The rows with 1001 are paid in coins, those with 1002 in
// diamonds.
inline constexpr const char* LEG_TABLE = R"([{"Cost":1000,"ID":3002,"UnlockWayt":1001},
    {"Cost":2000,"ID":3003,"UnlockWayt":1001},{"Cost":3500,"ID":3004,"UnlockWayt":1001},
    {"Cost":5000,"ID":3005,"UnlockWayt":1001},{"Cost":8000,"ID":3006,"UnlockWayt":1001},
    {"Cost":150,"ID":3007,"UnlockWayt":1002},{"Cost":250,"ID":3008,"UnlockWayt":1002},
    {"Cost":400,"ID":3009,"UnlockWayt":1002},{"Cost":600,"ID":3010,"UnlockWayt":1002}])";

// What the loadout told its bus, analytics, the screens and the exchange popup.
struct Recorder {
    std::vector<std::string> messages; // in dispatch order, with the id where there is one
    std::vector<Event> events;
    std::vector<std::string> screens; // "WeaponUnlockUI 7120", "WeaponUpgradeUI", ...
    // Keeps the callback uncalled, so a test decides when the exchange is answered, with true or
    // false, and how often.
    struct Offer {
        int diamonds;
        int coins;
        ExchangeOffer::CallBack callBack;
    };
    std::vector<Offer> offers;

    // The handlers turn each message into text at once and keep no pointer to it, so the record
    // does not depend on how long a message lives.
    void OnSlotRefresh(SlotRefreshMessage*) { messages.emplace_back("SlotRefresh"); }
    void OnEquip(NewTentacleEquipMessage*) { messages.emplace_back("NewTentacleEquip"); }
    void OnUnlock(TentacleUnlockMessage* m) {
        messages.push_back("TentacleUnlock " + std::to_string(m->TentacleID));
    }
    void OnSelect(SlotSelectMessage* m) { messages.push_back("SlotSelect " + std::to_string(m->SelectedID)); }
    // Drops the parameters and keeps the order, for tests that care only about which events were
    // sent.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const Event& e : events)
            names.push_back(e.first);
        return names;
    }
};

// A save, the currency, the three tables and a loadout started on them, as at the game's start.
class TentacleTest : public archivetest::ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        // A fixed seed makes draws from the global generator repeat from run to run.
        engine::Random::Global().Seed(7);
        ASSERT_TRUE(static_cast<bool>(weapons.ParseJson(WeaponTable(), "TentacleTemplate")));
        ASSERT_TRUE(static_cast<bool>(slots.ParseJson(SLOT_TABLE, "SlotTemplate")));
        ASSERT_TRUE(static_cast<bool>(legs.ParseJson(LEG_TABLE, "LegsBuyingTemplate")));
        // The name is a view and the parameters an initializer_list, both valid only during the
        // call, so everything is copied into the event.
        GameTrack::SetHook([this](std::string_view name, std::initializer_list<GameTrack::Param> params) {
            Event event{std::string(name), {}};
            // Parameters go into a map, so tests compare them regardless of order; a repeated key
            // would keep its last value.
            for (const GameTrack::Param& p : params)
                event.second[std::string(p.Key)] = p.Value;
            rec.events.push_back(std::move(event));
        });
        ExchangeOffer::SetHook([this](int diamonds, int coins, ExchangeOffer::CallBack callBack) {
            rec.offers.push_back({diamonds, coins, std::move(callBack)});
        });
        // This screen is opened with an id, so it sets OpenWith and records the id; the two below
        // set Open and record the bare name.
        ScreenDirectory::Entry unlock;
        unlock.OpenWith = [this](int id) { rec.screens.push_back("WeaponUnlockUI " + std::to_string(id)); };
        ScreenDirectory::Register("WeaponUnlockUI", unlock);
        ScreenDirectory::Entry upgrade;
        upgrade.Open = [this] { rec.screens.emplace_back("WeaponUpgradeUI"); };
        ScreenDirectory::Register("WeaponUpgradeUI", upgrade);
        ScreenDirectory::Entry gemLackness;
        gemLackness.Open = [this] { rec.screens.emplace_back("GemLacknessUI"); };
        ScreenDirectory::Register("GemLacknessUI", gemLackness);
        Reopen();
    }
    void TearDown() override {
        // The loadout goes before the currency, the reverse of Start. Both must go while rec is
        // alive: it is declared last and would be destroyed first, leaving listeners on a dead
        // object.
        tentacles.reset();
        currency.reset();
        // Both hooks and the screen entries capture this, so leaving them installed would let a
        // later call write into a destroyed fixture.
        ExchangeOffer::SetHook(nullptr);
        GameTrack::SetHook(nullptr);
        ScreenDirectory::Clear();
        ArchiveTest::TearDown();
    }

    // Starts the modules on what the save holds now; balances are set first.
    void Start(int32_t coins = 0, int32_t diamonds = 0) {
        // make_unique would build the new module before the assignment released the old one, so
        // without these resets two instances would exist for a moment when a test calls Start
        // again.
        tentacles.reset();
        currency.reset();
        ArchiveModule::Set<int32_t>("CURRENCY_VALUECoin", coins);
        ArchiveModule::Set<int32_t>("CURRENCY_VALUEDiamond", diamonds);
        currency = std::make_unique<CurrencyModule>();
        currency->InitModule();
        tentacles = std::make_unique<TentacleModule>();
        // Set before InitModule so that they are already in place while the loadout starts.
        TentacleModule::SetHooks(hooks);
        tentacles->InitModule();
        // Cleared after the modules have started, and the listeners are added only now, so a test
        // sees what its own actions cause and nothing from startup.
        rec = Recorder{};
        TentacleModule::AddMsgListener<SlotRefreshMessage>(&rec, &Recorder::OnSlotRefresh);
        TentacleModule::AddMsgListener<NewTentacleEquipMessage>(&rec, &Recorder::OnEquip);
        TentacleModule::AddMsgListener<TentacleUnlockMessage>(&rec, &Recorder::OnUnlock);
        TentacleModule::AddMsgListener<SlotSelectMessage>(&rec, &Recorder::OnSelect);
    }

    // Stores the owned weapons (oldest first) and the cards as a save of an earlier run would.
    static void SaveOwned(const std::vector<std::pair<int, bool>>& idsAndNew) {
        EquipmentList list;
        for (auto [id, isNew] : idsAndNew)
            list.push_back(std::make_shared<EquipmentInfo>(id, isNew));
        TentacleModule::SaveLabEquipmentList(list);
    }
    // purchased is a weapon ID, not a position: SaveCards({7118, 7120}, 7120) stores the second
    // card as sold. The default 0 matches no weapon in the table, so all cards are unsold.
    static void SaveCards(const std::vector<int>& ids, int purchased = 0) {
        EquipmentList list;
        for (int id : ids) {
            list.push_back(std::make_shared<EquipmentInfo>(id, false));
            list.back()->IsPurchased = id == purchased;
        }
        TentacleModule::SaveEquipmentList(list);
    }
    // Writes the limit and the armed list together so that they agree: three weapons store a limit
    // of 3.
    static void SaveLegs(const std::vector<int32_t>& armed) {
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::TENTACLELIMIT,
                                    static_cast<int32_t>(armed.size()));
        ArchiveModule::Set<std::vector<int32_t>>(ArchiveCatalogueDefine::ARMED_WEAPONLIST, armed);
    }

    // Keeps order and duplicates. The entries must not be null, as they are dereferenced
    // unchecked.
    static std::vector<int> Ids(const EquipmentList& list) {
        std::vector<int> ids;
        for (const EquipmentInfoPtr& info : list)
            ids.push_back(info->EquipmentID);
        return ids;
    }
    static std::vector<int> StoredIds(const char* key) {
        return Ids(SerializableEquipmentList::FromJson(ArchiveModule::Get(key, ""), key).equipmentList);
    }
    // Reads the archive, not the module, so a change that was never saved shows up as a
    // difference. An absent list comes back empty.
    static std::vector<int32_t> StoredArmed() {
        return ArchiveModule::Get<std::vector<int32_t>>(ArchiveCatalogueDefine::ARMED_WEAPONLIST, {});
    }
    static int32_t Coins() { return CurrencyModule::GetCurrencyValue(CurrencyDefine::Coin); }
    static int32_t Diamonds() { return CurrencyModule::GetCurrencyValue(CurrencyDefine::Diamond); }
    // The card of a weapon, or null.
    static EquipmentInfoPtr Card(int id) {
        // Returns the first match. The pointer shares the loadout's own card, so a test that holds
        // it sees IsPurchased change when the card is sold.
        for (const EquipmentInfoPtr& card : TentacleModule::GetEquipmentSlots())
            if (card->EquipmentID == id)
                return card;
        return nullptr;
    }

    // Members are destroyed in reverse order, so the pool and the tables declared before the
    // modules outlive them.
    GameMessagePool messages;
    TentacleConfig weapons;
    SlotConfig slots;
    LegsBuyingConfig legs;
    // Nothing is queued for a level in these tests unless a test records it.
    TentacleModuleHooks hooks;
    std::unique_ptr<CurrencyModule> currency;
    std::unique_ptr<TentacleModule> tentacles;
    Recorder rec;
};

} // namespace tentacletest
