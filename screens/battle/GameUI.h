#pragma once
#include "framework/ui/BaseUI.h"

class GameControl;
class GameView;

// The battle HUD (page "GamePage"): it only shows what the battle reports and relays its buttons.
class GameUI : public BaseUI {
public:
    GAME_TYPE_KEY(GameUI);
    GameUI();

    GameView* View() const;
    GameControl* Control() const;
};
