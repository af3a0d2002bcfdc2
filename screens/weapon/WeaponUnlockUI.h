#pragma once
#include "framework/ui/BaseUI.h"

// A newly unlocked weapon. Until its own parts are built its page shows only its title.
class WeaponUnlockUI : public BaseUI {
public:
    GAME_TYPE_KEY(WeaponUnlockUI);
    WeaponUnlockUI();
};
