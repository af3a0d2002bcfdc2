/*
 * Sets up the star rating page on the normal layer, without view or control.
 */
#include "screens/dialogs/FakeGoogleRateUI.h"

#include "screens/UILayerDefine.h"

FakeGoogleRateUI::FakeGoogleRateUI()
    : BaseUI(TYPE, "FakeGoogleRatePage", "UI/FakeGoogleRatePage", UILayerDefine::NormalLayer,
             EnumAssetLoadType::Addressable, false) {}
