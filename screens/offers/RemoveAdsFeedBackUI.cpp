/*
 * Places the thanks for the remove-ads purchase on the normal layer through BaseUI.
 */
#include "screens/offers/RemoveAdsFeedBackUI.h"

#include "screens/UILayerDefine.h"

RemoveAdsFeedBackUI::RemoveAdsFeedBackUI()
    : BaseUI(TYPE, "RemoveAdsFeedBackPage", "UI/RemoveAdsFeedBackPage", UILayerDefine::NormalLayer,
             EnumAssetLoadType::Addressable, false) {}
