/*
 * Sets up the lab's message page on the normal layer, without view or control.
 */
#include "screens/lab/LabMessageUI.h"

#include "screens/UILayerDefine.h"

LabMessageUI::LabMessageUI()
    : BaseUI(TYPE, "LabMessagePage", "UI/LabMessagePage", UILayerDefine::NormalLayer,
             EnumAssetLoadType::Addressable, false) {}
