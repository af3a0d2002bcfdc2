/*
 * Sets up the level loading page on the top layer and pairs the view that draws it with the
 * control that drives it.
 */
#include "screens/loading/LevelLoadingUI.h"

#include "screens/UILayerDefine.h"
#include "screens/loading/LevelLoadingControl.h"
#include "screens/loading/LevelLoadingView.h"

LevelLoadingUI::LevelLoadingUI()
    : BaseUI(TYPE, "LevelLoadingPage", "UI/LevelLoadingPage", UILayerDefine::TopLayer,
             EnumAssetLoadType::Addressable, true) {
    DoAddView<LevelLoadingView>();
    DoAddControl<LevelLoadingControl>();
}
