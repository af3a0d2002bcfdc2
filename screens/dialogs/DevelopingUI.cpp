/*
 * Sets up the in-the-works page on the normal layer, without view or control.
 */
#include "screens/dialogs/DevelopingUI.h"

#include "screens/UILayerDefine.h"

DevelopingUI::DevelopingUI()
    : BaseUI(TYPE, "DevelopingPage", "UI/DevelopingPage", UILayerDefine::NormalLayer,
             EnumAssetLoadType::Addressable, false) {}
