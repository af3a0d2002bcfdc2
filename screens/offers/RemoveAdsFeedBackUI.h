#pragma once
#include "framework/ui/BaseUI.h"

// The thanks after the remove-ads purchase. Until its own parts are built its page shows only its title.
class RemoveAdsFeedBackUI : public BaseUI {
public:
    GAME_TYPE_KEY(RemoveAdsFeedBackUI);
    RemoveAdsFeedBackUI();
};
