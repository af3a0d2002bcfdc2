#pragma once
#include "framework/ui/BaseUI.h"

// The story cut-scenes. Until its own parts are built its page shows only its title.
class StoryUI : public BaseUI {
public:
    GAME_TYPE_KEY(StoryUI);
    StoryUI();
};
