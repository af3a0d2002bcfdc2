/*
 * Places the newly unlocked role's page on the normal layer through BaseUI.
 */
#include "screens/role/RoleUnlockUI.h"

#include "screens/UILayerDefine.h"

RoleUnlockUI::RoleUnlockUI()
    : BaseUI(TYPE, "RoleUnlockPage", "UI/RoleUnlockPage", UILayerDefine::NormalLayer,
             EnumAssetLoadType::Addressable, false) {}
