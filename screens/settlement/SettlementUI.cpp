/*
 * Builds the result page from its view and its control, which looks the view up when it starts its
 * work.
 */
#include "screens/settlement/SettlementUI.h"

#include "screens/UILayerDefine.h"
#include "screens/settlement/SettlementControl.h"
#include "screens/settlement/SettlementView.h"

SettlementUI::SettlementUI()
    : BaseUI(TYPE, "SettlementPage", "UI/SettlementPage", UILayerDefine::NormalLayer,
             EnumAssetLoadType::Addressable, false) {
    DoAddView<SettlementView>();
    DoAddControl<SettlementControl>();
}
