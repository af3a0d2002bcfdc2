#pragma once
#include "framework/ui/BaseUI.h"

// The page between the home screens and a battle: the chapter map, a tip and the level bar.
class LevelLoadingUI : public BaseUI {
public:
    GAME_TYPE_KEY(LevelLoadingUI);
    LevelLoadingUI();
};
