/*
 * Places the toast line on the top layer through BaseUI.
 */
#include "screens/tips/TextTipsUI.h"

#include "screens/UILayerDefine.h"

TextTipsUI::TextTipsUI()
    : BaseUI(TYPE, "TextTips", "TextTips", UILayerDefine::TopLayer, EnumAssetLoadType::Addressable, false) {}
