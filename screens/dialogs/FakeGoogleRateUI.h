#pragma once
#include "framework/ui/BaseUI.h"

// The in-game star rating. Until its own parts are built its page shows only its title.
class FakeGoogleRateUI : public BaseUI {
public:
    GAME_TYPE_KEY(FakeGoogleRateUI);
    FakeGoogleRateUI();
};
