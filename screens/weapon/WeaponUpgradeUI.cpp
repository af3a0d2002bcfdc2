/*
 * Hands the UI base the page's name, its UI/ asset path and the normal layer.
 */
#include "screens/weapon/WeaponUpgradeUI.h"

#include "screens/UILayerDefine.h"

WeaponUpgradeUI::WeaponUpgradeUI()
    : BaseUI(TYPE, "WeaponUpgradePage", "UI/WeaponUpgradePage", UILayerDefine::NormalLayer,
             EnumAssetLoadType::Addressable, false) {}
