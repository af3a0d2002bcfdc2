#pragma once
#include "framework/ui/BaseUI.h"

// The role carousel. Until its own parts are built its page shows only its title.
class RoleUI : public BaseUI {
public:
    GAME_TYPE_KEY(RoleUI);
    RoleUI();
};
