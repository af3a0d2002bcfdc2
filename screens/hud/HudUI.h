#pragma once
#include "framework/ui/BaseUI.h"

// The home currency bar. Until its own parts are built its page shows only its title.
class HudUI : public BaseUI {
public:
    GAME_TYPE_KEY(HudUI);
    HudUI();
};
