/*
 * Hands the UI base the page's name, its UI/ asset path and the normal layer.
 */
#include "screens/weapon/WeaponUnlockUI.h"

#include "screens/UILayerDefine.h"

WeaponUnlockUI::WeaponUnlockUI()
    : BaseUI(TYPE, "WeaponUnlockPage", "UI/WeaponUnlockPage", UILayerDefine::NormalLayer,
             EnumAssetLoadType::Addressable, false) {}
