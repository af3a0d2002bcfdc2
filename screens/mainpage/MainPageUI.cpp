/*
 * Places the home page on the bottom layer through BaseUI.
 */
#include "screens/mainpage/MainPageUI.h"

#include "screens/UILayerDefine.h"

MainPageUI::MainPageUI()
    : BaseUI(TYPE, "MainPage", "UI/MainPage", UILayerDefine::BottomLayer, EnumAssetLoadType::Addressable,
             true) {}
