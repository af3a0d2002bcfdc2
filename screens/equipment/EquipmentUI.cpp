/*
 * Sets up the loadout page on the normal layer, without view or control.
 */
#include "screens/equipment/EquipmentUI.h"

#include "screens/UILayerDefine.h"

EquipmentUI::EquipmentUI()
    : BaseUI(TYPE, "EquipmentPage", "UI/EquipmentPage", UILayerDefine::NormalLayer,
             EnumAssetLoadType::Addressable, false) {}
