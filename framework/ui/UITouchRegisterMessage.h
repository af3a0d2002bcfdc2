#pragma once
#include "framework/core/GameMessage.h"
#include "framework/ui/UITouchMessageFields.h"

// A screen control asks for a touch handler on a scene object; sent on the screen's own bus.
class UITouchRegisterMessage : public GameMessage, public UITouchMessageFields {
public:
    GAME_TYPE_KEY(UITouchRegisterMessage);
    UITouchRegisterMessage() : GameMessage(TYPE) {}
    void Reset() override { Clear(); }
};
