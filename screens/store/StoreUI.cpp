/*
 * Places the store page on the normal layer through BaseUI.
 */
#include "screens/store/StoreUI.h"

#include "screens/UILayerDefine.h"

StoreUI::StoreUI()
    : BaseUI(TYPE, "StorePage", "UI/StorePage", UILayerDefine::NormalLayer, EnumAssetLoadType::Addressable,
             false) {}
