#pragma once
#include "framework/ui/BaseUI.h"

// The one revive offer of a lost battle. Until its own parts are built its page shows only its title.
class ReviveUI : public BaseUI {
public:
    GAME_TYPE_KEY(ReviveUI);
    ReviveUI();
};
