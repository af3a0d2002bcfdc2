/*
 * Sets up the move hint page on the normal layer, without view or control.
 */
#include "screens/hints/MoveTipsUI.h"

#include "screens/UILayerDefine.h"

MoveTipsUI::MoveTipsUI()
    : BaseUI(TYPE, "MoveTipsPage", "UI/MoveTipsPage", UILayerDefine::NormalLayer,
             EnumAssetLoadType::Addressable, false) {}
