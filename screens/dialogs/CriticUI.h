#pragma once
#include "framework/ui/BaseUI.h"

// The feedback form. Until its own parts are built its page shows only its title.
class CriticUI : public BaseUI {
public:
    GAME_TYPE_KEY(CriticUI);
    CriticUI();
};
