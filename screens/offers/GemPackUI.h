#pragma once
#include "framework/ui/BaseUI.h"

// The diamond pack offer. Until its own parts are built its page shows only its title.
class GemPackUI : public BaseUI {
public:
    GAME_TYPE_KEY(GemPackUI);
    GemPackUI();
};
