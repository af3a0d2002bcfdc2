/*
 * Sets up the rate-us page on the normal layer, without view or control.
 */
#include "screens/hints/RateUsUI.h"

#include "screens/UILayerDefine.h"

RateUsUI::RateUsUI()
    : BaseUI(TYPE, "RateUsPage", "UI/RateUsPage", UILayerDefine::NormalLayer, EnumAssetLoadType::Addressable,
             false) {}
