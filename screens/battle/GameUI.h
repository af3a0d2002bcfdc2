#pragma once
#include "framework/ui/BaseUI.h"

// The battle HUD. Until its own parts are built its page shows only its title.
class GameUI : public BaseUI {
public:
    GAME_TYPE_KEY(GameUI);
    GameUI();
};
