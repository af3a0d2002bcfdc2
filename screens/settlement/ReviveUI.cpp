#include "screens/settlement/ReviveUI.h"

#include "screens/UILayerDefine.h"

ReviveUI::ReviveUI()
    : BaseUI(TYPE, "RevivePage", "UI/RevivePage", UILayerDefine::NormalLayer, EnumAssetLoadType::Addressable,
             false) {}
