/*
 * Places the page for a store purchase's result on the normal layer through BaseUI.
 */
#include "screens/store/StoreFeedBackUI.h"

#include "screens/UILayerDefine.h"

StoreFeedBackUI::StoreFeedBackUI()
    : BaseUI(TYPE, "StoreFeedbackPage", "UI/StoreFeedbackPage", UILayerDefine::NormalLayer,
             EnumAssetLoadType::Addressable, false) {}
