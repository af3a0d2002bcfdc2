#pragma once
#include "framework/ui/BaseUI.h"

// What a store purchase gave. Until its own parts are built its page shows only its title.
class StoreFeedBackUI : public BaseUI {
public:
    GAME_TYPE_KEY(StoreFeedBackUI);
    StoreFeedBackUI();
};
