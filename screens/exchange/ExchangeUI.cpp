/*
 * Sets up the exchange page on the top layer, without view or control.
 */
#include "screens/exchange/ExchangeUI.h"

#include "screens/UILayerDefine.h"

ExchangeUI::ExchangeUI()
    : BaseUI(TYPE, "ExchangePage", "UI/ExchangePage", UILayerDefine::TopLayer, EnumAssetLoadType::Addressable,
             false) {}
