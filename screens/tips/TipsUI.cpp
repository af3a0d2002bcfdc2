/*
 * Places the short rising tip on the top layer through BaseUI.
 */
#include "screens/tips/TipsUI.h"

#include "screens/UILayerDefine.h"

TipsUI::TipsUI()
    : BaseUI(TYPE, "Tips", "Tips", UILayerDefine::TopLayer, EnumAssetLoadType::Addressable, false) {}
