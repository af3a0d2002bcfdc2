/*
 * Builds the revive page from its view and its control, which looks the view up when it starts.
 */
#include "screens/settlement/ReviveUI.h"

#include "screens/UILayerDefine.h"
#include "screens/settlement/ReviveControl.h"
#include "screens/settlement/ReviveView.h"

ReviveUI::ReviveUI()
    : BaseUI(TYPE, "RevivePage", "UI/RevivePage", UILayerDefine::NormalLayer, EnumAssetLoadType::Addressable,
             false) {
    DoAddView<ReviveView>();
    DoAddControl<ReviveControl>();
}
