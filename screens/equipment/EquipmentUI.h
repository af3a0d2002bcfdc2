#pragma once
#include "framework/ui/BaseUI.h"

// The weapon loadout before a level starts. Until its own parts are built its page shows only its title.
class EquipmentUI : public BaseUI {
public:
    GAME_TYPE_KEY(EquipmentUI);
    EquipmentUI();
};
