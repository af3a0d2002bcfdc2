#pragma once
#include "framework/ui/BaseUI.h"

// The remove-ads offer. Until its own parts are built its page shows only its title.
class RemoveADUI : public BaseUI {
public:
    GAME_TYPE_KEY(RemoveADUI);
    RemoveADUI();
};
