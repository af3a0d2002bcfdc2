/*
 * Places the diamond pack offer on the normal layer through BaseUI.
 */
#include "screens/offers/GemPackUI.h"

#include "screens/UILayerDefine.h"

GemPackUI::GemPackUI()
    : BaseUI(TYPE, "GemPackPage", "UI/GemPackPage", UILayerDefine::NormalLayer,
             EnumAssetLoadType::Addressable, false) {}
