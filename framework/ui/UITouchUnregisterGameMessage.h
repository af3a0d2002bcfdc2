#pragma once
#include "framework/core/GameMessage.h"
#include "framework/ui/UITouchMessageFields.h"

// A screen control drops a touch handler it asked for; sent on the screen's own bus.
class UITouchUnregisterGameMessage : public GameMessage, public UITouchMessageFields {
public:
    GAME_TYPE_KEY(UITouchUnregisterGameMessage);
    UITouchUnregisterGameMessage() : GameMessage(TYPE) {}
    void Reset() override { Clear(); }
};
