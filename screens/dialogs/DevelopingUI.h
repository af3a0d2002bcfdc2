#pragma once
#include "framework/ui/BaseUI.h"

// The notice of things still in the works. Until its own parts are built its page shows only its title.
class DevelopingUI : public BaseUI {
public:
    GAME_TYPE_KEY(DevelopingUI);
    DevelopingUI();
};
