#pragma once
#include "framework/ui/BaseUI.h"

// A weapon upgrade. Until its own parts are built its page shows only its title.
class WeaponUpgradeUI : public BaseUI {
public:
    GAME_TYPE_KEY(WeaponUpgradeUI);
    WeaponUpgradeUI();
};
