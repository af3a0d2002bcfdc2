#pragma once
#include <memory>
#include <vector>

// One weapon as the loadout keeps it: an owned weapon, or a shop card. A card filled from the
// owned list in this run is the owned record itself, so its flags show on both lists.
struct EquipmentInfo {
    EquipmentInfo() = default;
    EquipmentInfo(int equipmentID, bool isNew) : EquipmentID(equipmentID), IsNew(isNew) {}

    int EquipmentID = 0;
    // Unlocked and not yet chosen for a shop card.
    bool IsNew = false;
    // On a shop card: bought and armed; the card cannot be bought again.
    bool IsPurchased = false;
    // Kept in the save, never used.
    bool IsTrail = false;
};

using EquipmentInfoPtr = std::shared_ptr<EquipmentInfo>;
using EquipmentList = std::vector<EquipmentInfoPtr>;
