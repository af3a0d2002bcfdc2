#pragma once
#include "framework/ui/BaseUI.h"

// A newly unlocked role. Until its own parts are built its page shows only its title.
class RoleUnlockUI : public BaseUI {
public:
    GAME_TYPE_KEY(RoleUnlockUI);
    RoleUnlockUI();
};
