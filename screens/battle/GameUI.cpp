/*
 * Assembles the battle HUD page on the normal layer, pairing GameView for the widgets with
 * GameControl for the behaviour, and returns each by its type.
 */
#include "screens/battle/GameUI.h"

#include "screens/UILayerDefine.h"
#include "screens/battle/GameControl.h"
#include "screens/battle/GameView.h"

GameUI::GameUI()
    : BaseUI(TYPE, "GamePage", "UI/GamePage", UILayerDefine::NormalLayer, EnumAssetLoadType::Addressable,
             false) {
    DoAddView<GameView>();
    DoAddControl<GameControl>();
}

GameView* GameUI::View() const {
    return DoGetView<GameView>();
}

GameControl* GameUI::Control() const {
    return DoGetControl<GameControl>();
}
