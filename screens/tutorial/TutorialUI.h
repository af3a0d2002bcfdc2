#pragma once
#include "framework/ui/BaseUI.h"

// The tutorial focus overlay. Until its own parts are built its page shows only its title.
class TutorialUI : public BaseUI {
public:
    GAME_TYPE_KEY(TutorialUI);
    TutorialUI();
};
