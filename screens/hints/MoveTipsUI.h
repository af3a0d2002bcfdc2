#pragma once
#include "framework/ui/BaseUI.h"

// The move hint of the first battles. Until its own parts are built its page shows only its title.
class MoveTipsUI : public BaseUI {
public:
    GAME_TYPE_KEY(MoveTipsUI);
    MoveTipsUI();
};
