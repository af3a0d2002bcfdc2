#pragma once
#include "framework/ui/BaseUI.h"

// Diamonds for missing coins. Until its own parts are built its page shows only its title.
class ExchangeUI : public BaseUI {
public:
    GAME_TYPE_KEY(ExchangeUI);
    ExchangeUI();
};
