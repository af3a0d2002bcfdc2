#include "screens/settlement/SettlementUI.h"

#include "screens/UILayerDefine.h"

SettlementUI::SettlementUI()
    : BaseUI(TYPE, "SettlementPage", "UI/SettlementPage", UILayerDefine::NormalLayer,
             EnumAssetLoadType::Addressable, false) {}
