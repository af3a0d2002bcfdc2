#pragma once
#include "framework/ui/BaseUI.h"

// The level result. Until its own parts are built its page shows only its title.
class SettlementUI : public BaseUI {
public:
    GAME_TYPE_KEY(SettlementUI);
    SettlementUI();
};
