#pragma once
#include "framework/ui/BaseUI.h"

// The settings. Until its own parts are built its page shows only its title.
class SettingUI : public BaseUI {
public:
    GAME_TYPE_KEY(SettingUI);
    SettingUI();
};
