/*
 * Places the remove-ads offer on the normal layer through BaseUI.
 */
#include "screens/offers/RemoveADUI.h"

#include "screens/UILayerDefine.h"

RemoveADUI::RemoveADUI()
    : BaseUI(TYPE, "RemoveAdsPage", "UI/RemoveAdsPage", UILayerDefine::NormalLayer,
             EnumAssetLoadType::Addressable, false) {}
