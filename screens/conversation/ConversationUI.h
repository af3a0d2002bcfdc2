#pragma once
#include "framework/ui/BaseUI.h"

// The conversation overlay. Until its own parts are built its page shows only its title.
class ConversationUI : public BaseUI {
public:
    GAME_TYPE_KEY(ConversationUI);
    ConversationUI();
};
