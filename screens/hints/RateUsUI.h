#pragma once
#include "framework/ui/BaseUI.h"

// The rate-us popup. Until its own parts are built its page shows only its title.
class RateUsUI : public BaseUI {
public:
    GAME_TYPE_KEY(RateUsUI);
    RateUsUI();
};
