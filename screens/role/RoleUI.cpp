/*
 * Places the role carousel on the normal layer through BaseUI.
 */
#include "screens/role/RoleUI.h"

#include "screens/UILayerDefine.h"

RoleUI::RoleUI()
    : BaseUI(TYPE, "RolePage", "UI/RolePage", UILayerDefine::NormalLayer, EnumAssetLoadType::Addressable,
             false) {}
