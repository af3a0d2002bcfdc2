#pragma once
#include "framework/ui/BaseUI.h"

// The diamond shortage notice. Until its own parts are built its page shows only its title.
class GemLacknessUI : public BaseUI {
public:
    GAME_TYPE_KEY(GemLacknessUI);
    GemLacknessUI();
};
