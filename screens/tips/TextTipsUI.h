#pragma once
#include "framework/ui/BaseUI.h"

// A toast line of text over every screen. Until its own parts are built its page shows only its title.
class TextTipsUI : public BaseUI {
public:
    GAME_TYPE_KEY(TextTipsUI);
    TextTipsUI();
};
