#pragma once
#include "framework/ui/BaseUI.h"

// The level result: the loot taken once or doubled, or the failure panel (SettlementView).
class SettlementUI : public BaseUI {
public:
    GAME_TYPE_KEY(SettlementUI);
    SettlementUI();
};
