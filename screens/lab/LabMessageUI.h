#pragma once
#include "framework/ui/BaseUI.h"

// The weapon lab's message box. Until its own parts are built its page shows only its title.
class LabMessageUI : public BaseUI {
public:
    GAME_TYPE_KEY(LabMessageUI);
    LabMessageUI();
};
