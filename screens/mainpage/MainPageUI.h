#pragma once
#include "framework/ui/BaseUI.h"

// The home page under every other home screen. Until its own parts are built its page shows only its title.
class MainPageUI : public BaseUI {
public:
    GAME_TYPE_KEY(MainPageUI);
    MainPageUI();
};
