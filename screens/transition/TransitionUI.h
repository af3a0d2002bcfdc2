#pragma once
#include "framework/ui/BaseUI.h"

// The page between two screens. Until its own parts are built its page shows only its title.
class TransitionUI : public BaseUI {
public:
    GAME_TYPE_KEY(TransitionUI);
    TransitionUI();
};
