#pragma once
#include "framework/ui/BaseUI.h"

// The store. Until its own parts are built its page shows only its title.
class StoreUI : public BaseUI {
public:
    GAME_TYPE_KEY(StoreUI);
    StoreUI();
};
