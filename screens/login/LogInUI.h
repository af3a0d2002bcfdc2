#pragma once
#include "framework/ui/BaseUI.h"

// The account login. Until its own parts are built its page shows only its title.
class LogInUI : public BaseUI {
public:
    GAME_TYPE_KEY(LogInUI);
    LogInUI();
};
