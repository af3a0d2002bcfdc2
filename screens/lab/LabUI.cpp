/*
 * Sets up the lab page on the normal layer, without view or control.
 */
#include "screens/lab/LabUI.h"

#include "screens/UILayerDefine.h"

LabUI::LabUI()
    : BaseUI(TYPE, "LabPage", "UI/LabPage", UILayerDefine::NormalLayer, EnumAssetLoadType::Addressable,
             false) {}
