/*
 * Places the first top-up offer on the normal layer through BaseUI.
 */
#include "screens/offers/FirstChargeUI.h"

#include "screens/UILayerDefine.h"

FirstChargeUI::FirstChargeUI()
    : BaseUI(TYPE, "FirstChargePage", "UI/FirstChargePage", UILayerDefine::NormalLayer,
             EnumAssetLoadType::Addressable, false) {}
