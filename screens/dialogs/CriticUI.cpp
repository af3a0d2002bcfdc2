/*
 * Sets up the feedback page on the normal layer, without view or control.
 */
#include "screens/dialogs/CriticUI.h"

#include "screens/UILayerDefine.h"

CriticUI::CriticUI()
    : BaseUI(TYPE, "CriticPage", "UI/CriticPage", UILayerDefine::NormalLayer, EnumAssetLoadType::Addressable,
             false) {}
