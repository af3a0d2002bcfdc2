#pragma once
#include "framework/ui/BaseUI.h"

// The newbie pack offer. Until its own parts are built its page shows only its title.
class NewsGiftUI : public BaseUI {
public:
    GAME_TYPE_KEY(NewsGiftUI);
    NewsGiftUI();
};
