#pragma once
#include "framework/ui/BaseUI.h"

// The reward of a sign-in day. Until its own parts are built its page shows only its title.
class SignInRewardUI : public BaseUI {
public:
    GAME_TYPE_KEY(SignInRewardUI);
    SignInRewardUI();
};
