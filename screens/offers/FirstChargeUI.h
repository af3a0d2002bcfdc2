#pragma once
#include "framework/ui/BaseUI.h"

// The first top-up offer. Until its own parts are built its page shows only its title.
class FirstChargeUI : public BaseUI {
public:
    GAME_TYPE_KEY(FirstChargeUI);
    FirstChargeUI();
};
