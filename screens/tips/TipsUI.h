#pragma once
#include "framework/ui/BaseUI.h"

// A short tip that rises over every screen. Until its own parts are built its page shows only its title.
class TipsUI : public BaseUI {
public:
    GAME_TYPE_KEY(TipsUI);
    TipsUI();
};
