/*
 * Runs the weapon loadout between levels: restores it from the archive at start, sells weapons,
 * shop cards and legs, and hands the armed weapons to the level load. The static entry points find
 * the live module through Instance() and do nothing or return defaults without one. A purchase
 * checks its conditions, then the balance. With enough money it goes on to a private Do or Finish
 * method, which pays before changing anything; short of coins it opens the exchange offer, whose
 * callback checks again before reaching the same method. Changes are written to the archive before
 * they are announced.
 */
#include "flow/TentacleModule.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "battle/animation/AnimationHelper.h"
#include "battle/skills/SkillHelper.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Random.h"
#include "flow/CurrencyModule.h"
#include "flow/EnumTentacleUnlock.h"
#include "flow/ExchangeOffer.h"
#include "flow/ScreenDirectory.h"
#include "flow/ScreenKeys.h"
#include "flow/TentacleAngles.h"
#include "flow/TentacleMessages.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/LegsBuyingTemplate.h"
#include "framework/config/SlotTemplate.h"
#include "framework/config/TentacleTemplate.h"
#include "framework/core/GameCommon.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/GameTrack.h"
#include "framework/core/LogModule.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "framework/save/ArchiveModule.h"

namespace {
constexpr const char* RESOURCE_SPEND = "resource_spend";
constexpr const char* WEAPON_UNLOCK = "Weapon_Unlock";
constexpr const char* WEAPON_PURCHASED = "Weapon_Purchased";

// Built on first use and shared afterwards. It serves as the fallback for the archive reads of the
// armed list, so a new player starts with every leg holding the new-leg weapon.
const std::vector<int32_t>& DefaultArmedList() {
    static const std::vector<int32_t> list(GameCommon::TENTACLE_LIMIT, TentacleModule::NEW_LEG_TENTACLE_ID);
    return list;
}

// The amount is reported as a positive number, while the same cost goes to ModCurrency with a
// minus sign.
void TrackSpend(const char* resourceType, const char* source, int amount) {
    GameTrack::Track(RESOURCE_SPEND, {{"resource_type", std::string(resourceType)},
                                      {"spend_source", std::string(source)},
                                      {"amount", static_cast<int64_t>(amount)}});
}

// The arguments must fit M's Assemble. Call it after the lists and the archive are updated, so
// that a listener reading the loadout back finds the new state.
template <class M, class... Args> void Announce(Args... args) {
    auto* msg = GameMessagePool::Get<M>();
    if (msg)
        msg->Assemble(args...);
    TentacleModule::DispatchMsg(msg);
}

// Only weapons that can be owned at all are ever taken into the owned list.
bool IsUnlockableWay(int unlockWay) {
    // This is a range test on the numeric values of the constants, so a way added to the enum
    // counts as ownable only if its value falls between these two. Weapons owned by default are
    // handled apart, in IsOwnedTentacle.
    return unlockWay >= EnumTentacleUnlock::LEVEL_UNLOCK && unlockWay <= EnumTentacleUnlock::REWARD_VIDEO;
}
} // namespace

TentacleModuleHooks TentacleModuleHooks::Defaults() {
    TentacleModuleHooks hooks;
    // Weapon templates are queued with the async loader as scene objects, while animations, skills
    // and buffs go through their own helpers.
    hooks.RegisterTemplate = [](const std::string& address) {
        AsyncLoadModule::RegisterLoadEvent(LoadRequest(address, EnumResourceType::SceneObject));
    };
    hooks.PreloadAnimation = [](int animationId) { AnimationHelper::PreloadResource(animationId); };
    hooks.PreloadSkill = [](int skillId) { SkillHelper::PreloadResource(skillId); };
    hooks.PreloadBuff = [](int buffId) { SkillHelper::PreloadBuffResource(buffId); };
    // The tutorial tells when its story runs once its steps exist; until then it never does.
    hooks.IsStoryRunning = [] { return false; };
    return hooks;
}

TentacleModule::TentacleModule() : _hooks(TentacleModuleHooks::Defaults()) {}
TentacleModule::~TentacleModule() = default;

// LoadCounts must run before LoadLists: rebuilding a damaged owned list reads the armed list,
// which is sized by the leg count.
void TentacleModule::InitModule() {
    BaseModule::InitModule();
    LoadCurve();
    LoadCounts();
    LoadLists();
}

void TentacleModule::DeinitModule() {
    BaseModule::DeinitModule();
}

// The hooks live in the module instance, so a call made before the module exists has no effect.
void TentacleModule::SetHooks(TentacleModuleHooks hooks) {
    if (TentacleModule* self = Instance())
        self->_hooks = std::move(hooks);
}

void TentacleModule::LoadCurve() {
    // The straight line is set first, so each early or failed exit below still leaves a usable
    // curve.
    _curveData.FoldCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AssetStore* store = engine::AssetStore::Instance();
    // A program without the animation assets (a tool, a test) has no curve to read.
    if (!store || !store->HasKind(engine::AnimationCurve::ASSET_KIND)) {
        LogModule::Debug("No curve assets: the legs fold along a straight line");
        return;
    }
    // The entry taken here is released at the end on both the success and the failure path, so no
    // return may be added in between without releasing it.
    auto entry = store->LoadNow(engine::AnimationCurve::ASSET_KIND, FOLD_CURVE_ADDRESS);
    if (entry->status == engine::AssetStatus::Succeeded && entry->result) {
        _curveData.FoldCurve = *std::static_pointer_cast<engine::AnimationCurve>(entry->result);
    } else {
        LogModule::Warning(std::string("Fold curve ") + FOLD_CURVE_ADDRESS + " did not load (" +
                           entry->error + "); the legs fold along a straight line");
    }
    // The curve is kept by value: the store need not hold it.
    store->ReleaseEntry(entry);
}

void TentacleModule::LoadCounts() {
    // Counts outside what any purchase can reach come from a damaged save: held to the range.
    const int legs =
        ArchiveModule::Get<int32_t>(ArchiveCatalogueDefine::TENTACLELIMIT, GameCommon::TENTACLE_LIMIT);
    // A saved count of 0 becomes TENTACLE_LIMIT, and one above the maximum becomes
    // MAX_TENTACLE_LIMIT.
    _spaceShipTentacleLimit = std::clamp(legs, GameCommon::TENTACLE_LIMIT, GameCommon::MAX_TENTACLE_LIMIT);
    if (_spaceShipTentacleLimit != legs) {
        LogModule::Warning("Saved leg count " + std::to_string(legs) + " is out of range; " +
                           std::to_string(_spaceShipTentacleLimit) + " kept");
        // The corrected count is stored, so the next start reads a value in range and does not
        // warn again.
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::TENTACLELIMIT, _spaceShipTentacleLimit);
    }
    const int slots =
        ArchiveModule::Get<int32_t>(ArchiveCatalogueDefine::EQUIPMENTSLOTLIMIT, GameCommon::DEFAULT_SLOT);
    // The lower bound is 1, not DEFAULT_SLOT: a saved count between 1 and the maximum is kept as
    // it is, while 0 or a negative one becomes 1.
    _equipmentSlotLimit = std::clamp(slots, 1, GameCommon::MAX_SLOT_LIMIT);
    if (_equipmentSlotLimit != slots) {
        LogModule::Warning("Saved card count " + std::to_string(slots) + " is out of range; " +
                           std::to_string(_equipmentSlotLimit) + " kept");
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::EQUIPMENTSLOTLIMIT, _equipmentSlotLimit);
    }
    // The leg count is what was paid for: the armed list follows it.
    const auto stored = ArchiveModule::Get<std::vector<int32_t>>(ArchiveCatalogueDefine::ARMED_WEAPONLIST,
                                                                 DefaultArmedList());
    // ArmedList reads the same archive entry and fits it to the leg count set above, so the two
    // lists differ exactly when the saved length was wrong. Three saved weapons for five legs gain
    // two new-leg weapons at the end; six for four legs lose the last two.
    const std::vector<int32_t> armed = ArmedList();
    if (armed != stored) {
        LogModule::Warning("Saved armed list holds " + std::to_string(stored.size()) + " weapons for " +
                           std::to_string(_spaceShipTentacleLimit) + " legs; made to fit");
        StoreArmedList(armed);
    }
}

void TentacleModule::LoadLists() {
    // Cards read here are records of their own, apart from those in the owned list. Cards drawn
    // later are the owned records themselves.
    _equipmentInfos = LoadEquipmentList();
    if (_equipmentInfos.empty()) {
        // This card is held in memory only. As long as no card list is saved, the next start
        // creates it again.
        _equipmentInfos.push_back(std::make_shared<EquipmentInfo>(STARTING_WEAPON_ID, false));
        for (const EquipmentInfoPtr& info : _equipmentInfos)
            LogModule::Debug("slot id" + std::to_string(info->EquipmentID));
    }

    // The raw text is kept to tell two empty results apart: no text means nothing was ever saved,
    // while text that yields no weapons means the save is damaged.
    const std::string labText = ArchiveModule::Get(ArchiveCatalogueDefine::LAB_EQUIPMENTS, "");
    _labEquipmentInfos = LoadLabEquipmentList();
    // One record per weapon: a repeated one would be offered on two cards.
    std::set<int> seen;
    // insert reports false for an id already seen, so the first record of each weapon stays and
    // later ones go.
    std::erase_if(_labEquipmentInfos,
                  [&](const EquipmentInfoPtr& info) { return !seen.insert(info->EquipmentID).second; });
    if (_labEquipmentInfos.empty() && !labText.empty()) {
        // A damaged owned list: every card and armed weapon was owned, so they are owned again.
        auto recover = [&](int id) {
            // The new-leg weapon is left out because legs receive it without an unlock, so finding
            // it on a leg does not show that it was ever unlocked. The set is shared by all the
            // calls, so a weapon found both on a card and on a leg is added once.
            if (id != NEW_LEG_TENTACLE_ID && seen.insert(id).second)
                _labEquipmentInfos.push_back(std::make_shared<EquipmentInfo>(id, false));
        };
        // The order of these calls becomes the order of the rebuilt list. Cards 7118 and 7106 with
        // legs 7117, 7106 and 7120 give 7118, 7106, 7120.
        recover(STARTING_WEAPON_ID);
        for (const EquipmentInfoPtr& card : _equipmentInfos)
            recover(card->EquipmentID);
        for (int32_t id : ArmedList())
            recover(id);
        LogModule::Warning("Owned weapons rebuilt from the cards and the legs: " +
                           std::to_string(_labEquipmentInfos.size()) + " weapon(s)");
        SaveLabEquipmentList(_labEquipmentInfos);
    } else if (_labEquipmentInfos.empty()) {
        // Nothing was saved yet, so the owned list begins with the starting weapon and is stored
        // at once.
        _labEquipmentInfos.push_back(std::make_shared<EquipmentInfo>(STARTING_WEAPON_ID, false));
        SaveLabEquipmentList(_labEquipmentInfos);
    }
}

// The pointer leads into the module itself and must not be kept beyond the module's life.
const CurveData* TentacleModule::GetCurveData() {
    const TentacleModule* self = Instance();
    return self ? &self->_curveData : nullptr;
}

int TentacleModule::TentacleLimit() {
    const TentacleModule* self = Instance();
    return self ? self->_spaceShipTentacleLimit : GameCommon::TENTACLE_LIMIT;
}

int TentacleModule::EquipmentSlot() {
    const TentacleModule* self = Instance();
    return self ? self->_equipmentSlotLimit : GameCommon::DEFAULT_SLOT;
}

EquipmentList TentacleModule::LoadEquipmentList() {
    return SerializableEquipmentList::FromJson(
               ArchiveModule::Get(ArchiveCatalogueDefine::EQUIPMENT_SLOTS, ""),
               ArchiveCatalogueDefine::EQUIPMENT_SLOTS)
        .equipmentList;
}

// This parses the archive anew on each call. Changing the returned records does not touch the live
// list that GetLabEquipments gives.
EquipmentList TentacleModule::LoadLabEquipmentList() {
    return SerializableEquipmentList::FromJson(ArchiveModule::Get(ArchiveCatalogueDefine::LAB_EQUIPMENTS, ""),
                                               ArchiveCatalogueDefine::LAB_EQUIPMENTS)
        .equipmentList;
}

void TentacleModule::SaveEquipmentList(const EquipmentList& list) {
    ArchiveModule::Set<std::string>(ArchiveCatalogueDefine::EQUIPMENT_SLOTS,
                                    SerializableEquipmentList{list}.ToJson());
}

void TentacleModule::SaveLabEquipmentList(const EquipmentList& list) {
    ArchiveModule::Set<std::string>(ArchiveCatalogueDefine::LAB_EQUIPMENTS,
                                    SerializableEquipmentList{list}.ToJson());
}

// The static empty list gives the returned reference something to bind to when there is no module.
const EquipmentList& TentacleModule::GetEquipmentSlots() {
    static const EquipmentList NONE;
    const TentacleModule* self = Instance();
    return self ? self->_equipmentInfos : NONE;
}

const EquipmentList& TentacleModule::GetLabEquipments() {
    static const EquipmentList NONE;
    const TentacleModule* self = Instance();
    return self ? self->_labEquipmentInfos : NONE;
}

// The flag adds exactly one to the number of records: four records give 5 with it and 4 without.
// With no module the result is 1 or 0.
int TentacleModule::GetOwnedWeaponCount(bool includeDefault) {
    const TentacleModule* self = Instance();
    const int owned = self ? static_cast<int>(self->_labEquipmentInfos.size()) : 0;
    return includeDefault ? owned + 1 : owned;
}

bool TentacleModule::IsOwnedTentacle(int tentacleID) {
    const TentacleTemplate* row = TentacleConfig::GetDataByKey(tentacleID);
    if (!row)
        return false;
    // A weapon owned by default needs no record in the owned list, so this answer does not depend
    // on the module.
    if (row->UnlockWay == EnumTentacleUnlock::DEFAULT)
        return true;
    if (!IsUnlockableWay(row->UnlockWay))
        return false;
    const TentacleModule* self = Instance();
    return self && std::any_of(self->_labEquipmentInfos.begin(), self->_labEquipmentInfos.end(),
                               [&](const EquipmentInfoPtr& info) { return info->EquipmentID == tentacleID; });
}

// Ownership is tested first, so an owned weapon is never charged for again. Then the source must
// match the weapon's unlock way, and only after that is any currency touched.
bool TentacleModule::UnlockTentacle(int tentacleID, int source) {
    TentacleModule* self = Instance();
    const TentacleTemplate* row = TentacleConfig::GetDataByKey(tentacleID);
    if (!self || !row || IsOwnedTentacle(tentacleID))
        return false;
    // The lab's buy button covers both priced ways. Any other source has to equal the row's way
    // exactly, so a level reward cannot unlock a weapon sold for coins.
    if (source == EnumTentacleUnlock::PURCHASE_IN_LAB) {
        if (row->UnlockWay != EnumTentacleUnlock::DIAMOND && row->UnlockWay != EnumTentacleUnlock::COIN)
            return false;
    } else if (source != row->UnlockWay) {
        return false;
    }
    // A weapon in development (or of an unknown way) would be recorded and still never owned.
    if (!IsUnlockableWay(row->UnlockWay))
        return false;

    const int cost = row->UnlockCost;
    if (row->UnlockWay == EnumTentacleUnlock::DIAMOND) {
        // Short of diamonds the lab opens the diamond-shortage screen.
        if (!CurrencyModule::ModCurrency(CurrencyDefine::Diamond, -cost, false))
            return false;
        TrackSpend("gem", "LabUnlock", cost);
        return self->DoUnlockTentacle(tentacleID);
    }
    if (row->UnlockWay == EnumTentacleUnlock::COIN) {
        const int coins = CurrencyModule::GetCurrencyValue(CurrencyDefine::Coin);
        if (coins < cost) {
            // With a price of 500 and 320 coins held, the offer is for 180. The callback keeps
            // only the id and asks for the module again, because the module may be gone by the
            // time the offer closes.
            ExchangeOffer::Open(cost - coins, [tentacleID](bool exchanged) {
                if (TentacleModule* module = Instance(); module && exchanged)
                    module->FinishCoinUnlock(tentacleID);
            });
            return false;
        }
        // The balance covers the price, so the callback's path is taken directly. Both routes thus
        // share one place that charges coins.
        return self->FinishCoinUnlock(tentacleID);
    }
    // Level rewards, subscriptions and adverts (the lab counts those first) cost nothing here.
    return self->DoUnlockTentacle(tentacleID);
}

bool TentacleModule::FinishCoinUnlock(int tentacleID) {
    // The exchange may finish after the weapon was had another way or its row went.
    const TentacleTemplate* row = TentacleConfig::GetDataByKey(tentacleID);
    // Both conditions are tested before the charge, so a late exchange leaves the player with the
    // coins rather than paying for a weapon already owned.
    if (!row || IsOwnedTentacle(tentacleID))
        return false;
    if (!CurrencyModule::ModCurrency(CurrencyDefine::Coin, -row->UnlockCost, false))
        return false;
    TrackSpend("coin", "LabUnlock", row->UnlockCost);
    return DoUnlockTentacle(tentacleID);
}

// Callers must have checked ownership and taken the price: this method does neither, and a second
// call for the same weapon would add a second record.
bool TentacleModule::DoUnlockTentacle(int tentacleID) {
    auto record = std::make_shared<EquipmentInfo>(tentacleID, true);
    // The same record goes into the owned list and, if there is room, onto a card. A change to its
    // flags is therefore seen through both lists.
    _labEquipmentInfos.push_back(record);
    SaveLabEquipmentList(_labEquipmentInfos);
    // With a limit of 8 and 5 cards the weapon becomes the sixth card at once. With 8 cards it
    // waits for a redraw or for a newly bought card.
    if (static_cast<int>(_equipmentInfos.size()) < _equipmentSlotLimit) {
        _equipmentInfos.push_back(record);
        SaveEquipmentList(_equipmentInfos);
        Announce<SlotRefreshMessage>();
    }
    GameTrack::Track(WEAPON_UNLOCK, {{"weapon_id", static_cast<int64_t>(tentacleID)}});
    if (tentacleID == UPGRADE_WEAPON_ID)
        ScreenDirectory::Open(ScreenKeys::WeaponUpgradeUI);
    else
        ScreenDirectory::Open(ScreenKeys::WeaponUnlockUI, tentacleID);
    Announce<TentacleUnlockMessage>(tentacleID);
    return true;
}

// Only diamond and advert weapons are looked at. UnlockCost is read in two units: a number of
// diamonds for the first kind, a number of watched adverts for the second. Holding exactly the
// cost is enough.
bool TentacleModule::AnyUnlockableADWeapon() {
    const int watched = ArchiveModule::Get<int32_t>(ArchiveCatalogueDefine::AdvertisementWatched, 0);
    const int diamonds = CurrencyModule::GetCurrencyValue(CurrencyDefine::Diamond);
    for (const TentacleTemplate& row : TentacleConfig::Data()) {
        if (row.UnlockWay == EnumTentacleUnlock::DIAMOND && diamonds >= row.UnlockCost &&
            !IsOwnedTentacle(row.ID))
            return true;
        if (row.UnlockWay == EnumTentacleUnlock::REWARD_VIDEO && watched >= row.UnlockCost &&
            !IsOwnedTentacle(row.ID))
            return true;
    }
    return false;
}

// Ids are compared rather than pointers, because cards loaded from the archive are separate
// records from those in the owned list.
bool TentacleModule::IsOnCard(int tentacleID) const {
    return std::any_of(_equipmentInfos.begin(), _equipmentInfos.end(),
                       [&](const EquipmentInfoPtr& card) { return card->EquipmentID == tentacleID; });
}

// The filter must stay the same as in FindAvailableEquipment. DoUnlockSlot relies on a true result
// here meaning that a card will be found there.
bool TentacleModule::HasAvailableEquipment() const {
    return std::any_of(
        _labEquipmentInfos.begin(), _labEquipmentInfos.end(), [&](const EquipmentInfoPtr& info) {
            return !IsOnCard(info->EquipmentID) && TentacleConfig::GetDataByKey(info->EquipmentID);
        });
}

// The draw is random among the weapons still marked new, or among all the available ones when none
// is. It also clears the mark on the chosen weapon, so calling it just to look would use up that
// weapon's turn.
EquipmentInfoPtr TentacleModule::FindAvailableEquipment() {
    EquipmentList candidates;
    EquipmentList fresh;
    for (const EquipmentInfoPtr& info : _labEquipmentInfos) {
        // A weapon whose row is gone could be neither shown nor bought.
        if (IsOnCard(info->EquipmentID) || !TentacleConfig::GetDataByKey(info->EquipmentID))
            continue;
        candidates.push_back(info);
        if (info->IsNew)
            fresh.push_back(info);
    }
    const EquipmentList& pool = fresh.empty() ? candidates : fresh;
    if (pool.empty())
        return nullptr;
    EquipmentInfoPtr chosen = pool[engine::Random::Global().Range(0, static_cast<int>(pool.size()))];
    // Only the weapon chosen has been offered: the other new ones keep their turn first.
    chosen->IsNew = false;
    return chosen;
}

// A redraw is offered when there are more owned weapons than cards, or once a card has been
// bought. With 8 cards, 9 owned weapons are enough; with 8 owned, one card must have been bought.
bool TentacleModule::IsRefreshable() {
    const TentacleModule* self = Instance();
    if (!self)
        return false;
    return self->_equipmentSlotLimit < static_cast<int>(self->_labEquipmentInfos.size()) ||
           std::any_of(self->_equipmentInfos.begin(), self->_equipmentInfos.end(),
                       [](const EquipmentInfoPtr& card) { return card->IsPurchased; });
}

void TentacleModule::GenerateNewEquipments() {
    TentacleModule* self = Instance();
    if (!self)
        return;
    // The cards are cleared before drawing because FindAvailableEquipment skips weapons already on
    // a card. Emptying the list makes all owned weapons with a row available again.
    self->_equipmentInfos.clear();
    // No weapon appears on two cards, so there can be no more cards than owned weapons: 5 owned
    // with a limit of 8 give at most 5.
    const size_t n =
        std::min(self->_labEquipmentInfos.size(), static_cast<size_t>(self->_equipmentSlotLimit));
    // The hook may be empty, so it is tested before the call. If the story's new weapons do not
    // fill the cards, the random draw below fills the rest.
    if (self->_hooks.IsStoryRunning && self->_hooks.IsStoryRunning()) {
        // The story shows the weapons it has just given, in the order it gave them.
        for (const EquipmentInfoPtr& info : self->_labEquipmentInfos) {
            if (self->_equipmentInfos.size() >= n)
                break;
            if (!info->IsNew || !TentacleConfig::GetDataByKey(info->EquipmentID))
                continue;
            info->IsNew = false;
            info->IsPurchased = false;
            self->_equipmentInfos.push_back(info);
        }
    }
    // Each pass puts one more weapon on a card, which removes it from the next draw. The loop ends
    // at n cards, or earlier when no weapon with a row is left: 5 owned, one of them without a
    // row, give 4 cards.
    while (self->_equipmentInfos.size() < n) {
        EquipmentInfoPtr card = self->FindAvailableEquipment();
        if (!card)
            break;
        // The card is the owned record itself, so the flag from an earlier purchase would still be
        // set and keep it from being sold again.
        card->IsPurchased = false;
        self->_equipmentInfos.push_back(std::move(card));
    }
    SaveEquipmentList(self->_equipmentInfos);
    Announce<SlotRefreshMessage>();
}

int TentacleModule::GetNewSlotCost() {
    // The row key is one less than the present card count: the price of the ninth card, asked for
    // with 8, is in row 7.
    const SlotTemplate* row = SlotConfig::GetDataByKey(EquipmentSlot() - 1);
    return row ? row->Cost : MISSING_SLOT_COST;
}

void TentacleModule::UnlockNewSlot() {
    TentacleModule* self = Instance();
    if (!self || self->_equipmentSlotLimit >= GameCommon::MAX_SLOT_LIMIT)
        return;
    // Nothing is charged for a card that could hold nothing, or that has no price.
    if (!self->HasAvailableEquipment() || !SlotConfig::GetDataByKey(self->_equipmentSlotLimit - 1))
        return;
    // The row was found just above, so this is a real price and not MISSING_SLOT_COST.
    const int cost = GetNewSlotCost();
    const int coins = CurrencyModule::GetCurrencyValue(CurrencyDefine::Coin);
    if (coins >= cost) {
        self->DoUnlockSlot(cost);
        return;
    }
    const int slots = self->_equipmentSlotLimit;
    // The card count is remembered with the price. If the offer was made at 8 cards and there are
    // 9 when it closes, nothing is charged.
    ExchangeOffer::Open(cost - coins, [slots, cost](bool exchanged) {
        TentacleModule* module = Instance();
        // The offer holds only for the card it was made for.
        if (module && exchanged && module->_equipmentSlotLimit == slots && module->HasAvailableEquipment())
            module->DoUnlockSlot(cost);
    });
}

// Availability is tested before paying, which ensures both that no coins are taken for an empty
// card and that the record found below is not null.
bool TentacleModule::DoUnlockSlot(int cost) {
    // Paid before anything changes: the exchanged coins pay for the card like any others.
    if (!HasAvailableEquipment() || !CurrencyModule::ModCurrency(CurrencyDefine::Coin, -cost, false))
        return false;
    EquipmentInfoPtr card = FindAvailableEquipment();
    // FindAvailableEquipment has just cleared this mark. Setting it again also places the weapon
    // among the new ones at the next redraw.
    card->IsNew = true;
    card->IsPurchased = false;
    _equipmentInfos.push_back(std::move(card));
    SaveEquipmentList(_equipmentInfos);
    ++_equipmentSlotLimit;
    ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::EQUIPMENTSLOTLIMIT, _equipmentSlotLimit);
    Announce<SlotRefreshMessage>();
    return true;
}

// The list is read from the archive on each call and returned as a copy, so a change takes effect
// only once it is passed to StoreArmedList.
std::vector<int32_t> TentacleModule::ArmedList() const {
    std::vector<int32_t> armed = ArchiveModule::Get<std::vector<int32_t>>(
        ArchiveCatalogueDefine::ARMED_WEAPONLIST, DefaultArmedList());
    // Resizing works at the end of the list: missing legs are filled with the new-leg weapon and
    // surplus weapons are cut off, while the weapons before them keep their legs.
    armed.resize(static_cast<size_t>(_spaceShipTentacleLimit), NEW_LEG_TENTACLE_ID);
    return armed;
}

void TentacleModule::StoreArmedList(const std::vector<int32_t>& armed) const {
    ArchiveModule::Set<std::vector<int32_t>>(ArchiveCatalogueDefine::ARMED_WEAPONLIST, armed);
}

// Without a module there is no leg count to fit the list to, so the stored list is returned with
// the length it has.
std::vector<int32_t> TentacleModule::GetEquippedTentacleID() {
    const TentacleModule* self = Instance();
    return self ? self->ArmedList()
                : ArchiveModule::Get<std::vector<int32_t>>(ArchiveCatalogueDefine::ARMED_WEAPONLIST,
                                                           DefaultArmedList());
}

std::vector<TentacleInfo> TentacleModule::GetEquippedTentacleInfo() {
    const std::vector<int32_t> armed = GetEquippedTentacleID();
    // The new-leg weapon can stand in only if it has a row itself. Otherwise the unknown id is
    // passed on, and callers must expect a weapon without a row.
    const bool hasNewLegRow = TentacleConfig::GetDataByKey(NEW_LEG_TENTACLE_ID) != nullptr;
    std::vector<TentacleInfo> infos;
    infos.reserve(armed.size());
    for (size_t i = 0; i < armed.size(); ++i) {
        int id = armed[i];
        // Only the returned copy is changed. If leg 2 is stored with 7999 and that id has no row,
        // the result is (2, 7117), while the archive still holds 7999.
        if (hasNewLegRow && !TentacleConfig::GetDataByKey(id))
            id = NEW_LEG_TENTACLE_ID;
        infos.push_back({static_cast<int>(i), id});
    }
    return infos;
}

// Legs holding 7117, 7118 and 7117 give "7117,7118,7117". These are the stored ids, without the
// replacement made in GetEquippedTentacleInfo.
std::string TentacleModule::GetEquippedTentacleStr() {
    std::string text;
    for (int32_t id : GetEquippedTentacleID()) {
        if (!text.empty())
            text += ',';
        text += std::to_string(id);
    }
    return text;
}

// The stored ids are searched, so a weapon that merely stands in for a missing one is not reported
// as equipped.
bool TentacleModule::IsEquippedTentacle(int id) {
    const std::vector<int32_t> armed = GetEquippedTentacleID();
    return std::find(armed.begin(), armed.end(), id) != armed.end();
}

void TentacleModule::LoadEquippedTentacleAsset() {
    const TentacleModule* self = Instance();
    if (!self)
        return;
    const TentacleModuleHooks& hooks = self->_hooks;
    // The stored ids are kept beside the resolved legs to notice replacements. Both come from the
    // same list, so a leg's Index is valid in either.
    const std::vector<int32_t> stored = GetEquippedTentacleID();
    std::set<int> queued;
    for (const TentacleInfo& leg : GetEquippedTentacleInfo()) {
        const TentacleTemplate* row = TentacleConfig::GetDataByKey(leg.TentacleID);
        // This is reached only when neither the armed weapon nor the new-leg weapon has a row.
        if (!row) {
            LogModule::Warning("Leg " + std::to_string(leg.Index) + " holds weapon " +
                               std::to_string(leg.TentacleID) +
                               " with no TentacleConfig row; nothing loaded for it");
            continue;
        }
        if (leg.TentacleID != stored[static_cast<size_t>(leg.Index)])
            LogModule::Warning("Leg " + std::to_string(leg.Index) + " holds weapon " +
                               std::to_string(stored[static_cast<size_t>(leg.Index)]) +
                               " with no TentacleConfig row; it fights with " +
                               std::to_string(leg.TentacleID));
        // Legs with 7117, 7117 and 7118 queue two weapons. The test comes after the warnings, so
        // each affected leg is still logged even when its weapon is already queued.
        if (!queued.insert(row->ID).second)
            continue;
        // An empty address or a zero id means the weapon has no such resource. Each hook is tested
        // as well, since a replacement set may leave some of them empty.
        if (hooks.RegisterTemplate && !row->AssetAddress.empty())
            hooks.RegisterTemplate(row->AssetAddress);
        if (hooks.PreloadAnimation && row->AnimationIdle != 0)
            hooks.PreloadAnimation(row->AnimationIdle);
        if (hooks.PreloadSkill && row->SkillID1 != 0)
            hooks.PreloadSkill(row->SkillID1);
        if (hooks.PreloadBuff && row->PassiveBuff != 0)
            hooks.PreloadBuff(row->PassiveBuff);
    }
}

bool TentacleModule::IsTentacleReachLimit() {
    return TentacleLimit() >= GameCommon::MAX_TENTACLE_LIMIT;
}

// A ship with 3 legs looks up row 3 + 2999 = 3002, the price of its fourth leg.
const LegsBuyingTemplate* TentacleModule::GetNewTentacleCost() {
    return LegsBuyingConfig::GetDataByKey(TentacleLimit() + LEG_ROW_OFFSET);
}

bool TentacleModule::PlaceNewTentacleByDragging(float draggingAngle) {
    TentacleModule* self = Instance();
    // InsertPosition would turn a non-finite angle into position 0, so such a drop is refused
    // here, before anything is paid.
    if (!self || IsTentacleReachLimit() || !std::isfinite(draggingAngle))
        return false;
    const LegsBuyingTemplate* row = GetNewTentacleCost();
    if (!row)
        return false;
    // The table holds a plain number, so the cast can yield a value that is no known currency. The
    // check below admits only coins and diamonds before the balance is read.
    const auto currency = static_cast<CurrencyDefine>(row->UnlockWayt);
    if (currency != CurrencyDefine::Coin && currency != CurrencyDefine::Diamond) {
        LogModule::Warning("LegsBuyingConfig row " + std::to_string(row->ID) + " is priced in currency " +
                           std::to_string(row->UnlockWayt) + ", which is not held");
        return false;
    }
    const int cost = row->Cost;
    const int balance = CurrencyModule::GetCurrencyValue(currency);
    if (balance >= cost)
        return self->DoPlaceNewTentacle(draggingAngle, currency, cost);
    if (currency == CurrencyDefine::Diamond) {
        // Diamonds cannot be had for coins: the player is sent towards the store instead.
        ScreenDirectory::Open(GEM_LACKNESS_UI);
        return false;
    }
    // The leg count ties the offer to one row of the price table. If another leg was bought while
    // the offer was open, this price no longer applies and the callback does nothing.
    const int legs = self->_spaceShipTentacleLimit;
    ExchangeOffer::Open(cost - balance, [legs, draggingAngle, cost](bool exchanged) {
        TentacleModule* module = Instance();
        // The offer holds only for the leg it priced.
        if (module && exchanged && module->_spaceShipTentacleLimit == legs)
            module->DoPlaceNewTentacle(draggingAngle, CurrencyDefine::Coin, cost);
    });
    return false;
}

// The limit is tested before the payment in the same condition, so at the maximum ModCurrency is
// not called at all.
bool TentacleModule::DoPlaceNewTentacle(float angle, CurrencyDefine currency, int cost) {
    // Paid first: a leg that could not be paid for is not placed.
    if (_spaceShipTentacleLimit >= GameCommon::MAX_TENTACLE_LIMIT ||
        !CurrencyModule::ModCurrency(currency, -cost, false))
        return false;
    std::vector<int32_t> armed = ArmedList();
    // The position is worked out with the old leg count, before it is raised. With 3 legs a drop
    // at 200 is 110 past leg 0 and falls in the first 120-degree sector, so the position is 1,
    // between legs 0 and 1. The result runs from 0 to the leg count, and the last value appends.
    const int position = TentacleAngles::InsertPosition(angle, _spaceShipTentacleLimit);
    armed.insert(armed.begin() + position, NEW_LEG_TENTACLE_ID);
    ++_spaceShipTentacleLimit;
    // The list and the count must be stored together: at the next start LoadCounts would cut or
    // pad a list that does not match the count.
    StoreArmedList(armed);
    ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::TENTACLELIMIT, _spaceShipTentacleLimit);
    TrackSpend(currency == CurrencyDefine::Coin ? "coin" : "gem", "ExtraLeg", cost);
    Announce<NewTentacleEquipMessage>();
    return true;
}

// Passing null drops the selection without an announcement.
void TentacleModule::SetReplaceEquipment(EquipmentInfoPtr info) {
    TentacleModule* self = Instance();
    if (!self)
        return;
    self->_selectedEquipmentInfo = std::move(info);
    if (self->_selectedEquipmentInfo)
        Announce<SlotSelectMessage>(self->_selectedEquipmentInfo->EquipmentID);
}

// The reference is to the live selection, which a later SetReplaceEquipment or a finished purchase
// changes. Copy the pointer to hold on to the card.
const EquipmentInfoPtr& TentacleModule::GetReplaceEquipment() {
    static const EquipmentInfoPtr NONE;
    const TentacleModule* self = Instance();
    return self ? self->_selectedEquipmentInfo : NONE;
}

// The card must be the very record now in the shop list, not just one with the same id, so a copy
// from LoadEquipmentList is refused. A true result also guarantees the weapon's row, which
// ReplaceTentacle reads without another check.
bool TentacleModule::CanBuyCard(const EquipmentInfoPtr& card) const {
    // A card from before a refill, or one already bought, is not for sale.
    return card && !card->IsPurchased &&
           std::find(_equipmentInfos.begin(), _equipmentInfos.end(), card) != _equipmentInfos.end() &&
           TentacleConfig::GetDataByKey(card->EquipmentID);
}

bool TentacleModule::ReplaceTentacle(float draggingAngle) {
    TentacleModule* self = Instance();
    if (!self || !std::isfinite(draggingAngle))
        return false;
    // The pointer is copied because DoReplaceTentacle takes it by reference and clears the
    // selection. A reference to the member would become null halfway through the purchase.
    const EquipmentInfoPtr card = self->_selectedEquipmentInfo;
    if (!self->CanBuyCard(card))
        return false;
    const int cost = TentacleConfig::GetDataByKey(card->EquipmentID)->BuyCost;
    const int coins = CurrencyModule::GetCurrencyValue(CurrencyDefine::Coin);
    if (coins >= cost)
        return self->DoReplaceTentacle(card, draggingAngle, cost);
    // The callback holds the card by value, which keeps the record alive while the offer is open.
    // CanBuyCard is asked again because the card may have been bought or drawn away in the
    // meantime.
    ExchangeOffer::Open(cost - coins, [card, draggingAngle, cost](bool exchanged) {
        TentacleModule* module = Instance();
        if (module && exchanged && module->CanBuyCard(card))
            module->DoReplaceTentacle(card, draggingAngle, cost);
    });
    return false;
}

bool TentacleModule::DoReplaceTentacle(const EquipmentInfoPtr& card, float angle, int cost) {
    if (!CurrencyModule::ModCurrency(CurrencyDefine::Coin, -cost, false))
        return false;
    std::vector<int32_t> armed = ArmedList();
    // NearestLeg returns an index below the leg count, and ArmedList has exactly that many
    // entries. With 3 legs a drop at 200 is 110, 10 and 130 degrees from the legs, so leg 1 gets
    // the weapon and its old one is overwritten.
    armed[static_cast<size_t>(TentacleAngles::NearestLeg(angle, _spaceShipTentacleLimit))] =
        card->EquipmentID;
    // The bought card keeps its place in the shop list, so saving that list stores the mark, and
    // IsRefreshable becomes true.
    card->IsPurchased = true;
    SaveEquipmentList(_equipmentInfos);
    StoreArmedList(armed);
    TrackSpend("coin", "WeaponPurchase", cost);
    GameTrack::Track(WEAPON_PURCHASED, {{"weapon_id", static_cast<int64_t>(card->EquipmentID)}});
    // After an exchange offer the player may already have picked up another card, and that
    // selection must stay.
    if (_selectedEquipmentInfo == card)
        _selectedEquipmentInfo = nullptr;
    // Both the cards and the legs changed, and listeners of each have their own message.
    Announce<SlotRefreshMessage>();
    Announce<NewTentacleEquipMessage>();
    return true;
}
