/*
 * Sets up the diamond shortage page on the normal layer, without view or control.
 */
#include "screens/exchange/GemLacknessUI.h"

#include "screens/UILayerDefine.h"

GemLacknessUI::GemLacknessUI()
    : BaseUI(TYPE, "GemLacknessPage", "UI/GemLacknessPage", UILayerDefine::NormalLayer,
             EnumAssetLoadType::Addressable, false) {}
