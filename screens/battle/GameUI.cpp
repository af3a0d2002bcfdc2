#include "screens/battle/GameUI.h"

#include "screens/UILayerDefine.h"

GameUI::GameUI()
    : BaseUI(TYPE, "GamePage", "UI/GamePage", UILayerDefine::NormalLayer, EnumAssetLoadType::Addressable,
             false) {}
