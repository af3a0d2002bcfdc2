/*
 * Sets up the currency bar page on the normal layer, without view or control.
 */
#include "screens/hud/HudUI.h"

#include "screens/UILayerDefine.h"

HudUI::HudUI()
    : BaseUI(TYPE, "HudPage", "UI/HudPage", UILayerDefine::NormalLayer, EnumAssetLoadType::Addressable,
             false) {}
