#pragma once
#include "framework/ui/BaseUI.h"

// The seven-day sign-in. Until its own parts are built its page shows only its title.
class SignInUI : public BaseUI {
public:
    GAME_TYPE_KEY(SignInUI);
    SignInUI();
};
