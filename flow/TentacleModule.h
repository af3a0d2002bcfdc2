#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "battle/control/CurrencyDefine.h"
#include "flow/CurveData.h"
#include "flow/EquipmentInfo.h"
#include "flow/SerializableEquipmentList.h"
#include "flow/TentacleInfo.h"
#include "flow/TentacleModuleHooks.h"
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

struct LegsBuyingTemplate;

// The weapon loadout between levels: the owned weapons (the lab list), the shop cards drawn
// from them, the weapon armed on each leg of the ship, and the leg and card counts. Every change
// is stored at once and announced on this module's bus (TentacleMessages.h). Prices are paid
// through CurrencyModule; a coin shortfall offers the exchange popup, and the purchase is made
// only if the exchange goes through.
class TentacleModule : public SingletonModule<TentacleModule> {
public:
    GAME_TYPE_KEY(TentacleModule);
    using SerializableEquipmentList = ::SerializableEquipmentList;

    // The weapon of a newly bought leg and of the three starting legs.
    static constexpr int NEW_LEG_TENTACLE_ID = 7117;
    // Owned and offered from the start.
    static constexpr int STARTING_WEAPON_ID = 7118;
    // Its unlock opens the upgrade screen instead of the unlock screen.
    static constexpr int UPGRADE_WEAPON_ID = 7106;
    static constexpr int MISSING_SLOT_COST = 999999;
    static constexpr int LEG_ROW_OFFSET = 2999;
    static constexpr const char* FOLD_CURVE_ADDRESS = "Curves/FoldCurve";
    static constexpr const char* GEM_LACKNESS_UI = "GemLacknessUI";

    TentacleModule();
    ~TentacleModule() override;

    void InitModule() override;
    void DeinitModule() override;

    // Replaces what the loadout asks of its neighbours (tests); Defaults() reaches the real ones.
    static void SetHooks(TentacleModuleHooks hooks);

    // The fold curve; a straight line from (0, 0) to (1, 1) when its asset did not load. Null
    // without a module.
    static const CurveData* GetCurveData();
    static int TentacleLimit();
    static int EquipmentSlot();

    // The stored lists as fresh records.
    static EquipmentList LoadEquipmentList();
    static EquipmentList LoadLabEquipmentList();
    static void SaveEquipmentList(const EquipmentList& list);
    static void SaveLabEquipmentList(const EquipmentList& list);
    // The live shop cards, in card order.
    static const EquipmentList& GetEquipmentSlots();
    // The live owned weapons, in unlock order.
    static const EquipmentList& GetLabEquipments();
    static int GetOwnedWeaponCount(bool includeDefault);

    // False for an id without a weapon row and for weapons that are never owned (in development);
    // true for the weapons owned from the start.
    static bool IsOwnedTentacle(int tentacleID);
    // Unlocks a weapon asked for from the source (an EnumTentacleUnlock, or PURCHASE_IN_LAB for
    // the lab's buy button), paying its price. True when it was unlocked now; a coin shortfall
    // returns false and unlocks later if the exchange goes through.
    static bool UnlockTentacle(int tentacleID, int source);
    // Some weapon could be unlocked now with the diamonds held or the adverts watched.
    static bool AnyUnlockableADWeapon();

    // Buys one more shop card with coins; nothing at the most cards or with no weapon left to
    // offer on it.
    static void UnlockNewSlot();
    static int GetNewSlotCost();
    static bool IsRefreshable();
    // Draws every shop card anew, new weapons first.
    static void GenerateNewEquipments();

    // The stored armed list, one weapon per leg.
    static std::vector<int32_t> GetEquippedTentacleID();
    // The legs as (index, weapon) in leg order, one per leg. A weapon with no row (removed from
    // the tables) is shown as the new-leg weapon, so the leg still fights.
    static std::vector<TentacleInfo> GetEquippedTentacleInfo();
    // The armed ids joined with ",".
    static std::string GetEquippedTentacleStr();
    static bool IsEquippedTentacle(int id);
    // Queues each armed weapon's template, idle animation, skill and passive buff for the level
    // load, each weapon once.
    static void LoadEquippedTentacleAsset();

    static bool IsTentacleReachLimit();
    // The price of the next leg, or null.
    static const LegsBuyingTemplate* GetNewTentacleCost();
    // Buys a leg and puts it where it was dropped. True when bought now.
    static bool PlaceNewTentacleByDragging(float draggingAngle);
    // Remembers the shop card being dragged and announces it.
    static void SetReplaceEquipment(EquipmentInfoPtr info);
    static const EquipmentInfoPtr& GetReplaceEquipment();
    // Buys the remembered card and arms it on the leg nearest the drop. True when bought now;
    // false for no card, a card no longer on offer or already bought, or a missing weapon row.
    static bool ReplaceTentacle(float draggingAngle);

private:
    bool DoUnlockTentacle(int tentacleID);
    bool FinishCoinUnlock(int tentacleID);
    // A card for the next slot: from the owned weapons not yet on a card, a new one when there
    // is one; null when none is left.
    EquipmentInfoPtr FindAvailableEquipment();
    bool HasAvailableEquipment() const;
    bool IsOnCard(int tentacleID) const;
    bool DoUnlockSlot(int cost);
    bool DoPlaceNewTentacle(float angle, CurrencyDefine currency, int cost);
    bool DoReplaceTentacle(const EquipmentInfoPtr& card, float angle, int cost);
    bool CanBuyCard(const EquipmentInfoPtr& card) const;
    // The stored armed list made to hold exactly one weapon per leg.
    std::vector<int32_t> ArmedList() const;
    void StoreArmedList(const std::vector<int32_t>& armed) const;
    void LoadCurve();
    void LoadCounts();
    void LoadLists();

    TentacleModuleHooks _hooks;
    CurveData _curveData;
    int _spaceShipTentacleLimit = 3;
    int _equipmentSlotLimit = 8;
    EquipmentList _equipmentInfos;
    EquipmentList _labEquipmentInfos;
    EquipmentInfoPtr _selectedEquipmentInfo;
};
