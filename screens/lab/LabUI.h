#pragma once
#include "framework/ui/BaseUI.h"

// The weapon lab. Until its own parts are built its page shows only its title.
class LabUI : public BaseUI {
public:
    GAME_TYPE_KEY(LabUI);
    LabUI();
};
