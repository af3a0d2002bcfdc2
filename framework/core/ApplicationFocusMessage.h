#pragma once
#include "framework/core/GameMessage.h"

// The app gained or lost focus; carried on the engine bus. Keeps its flag until reassembled.
class ApplicationFocusMessage : public GameMessage {
public:
    GAME_TYPE_KEY(ApplicationFocusMessage);
    ApplicationFocusMessage() : GameMessage(TYPE) {}

    bool HasFocus = false;
    void Assemble(bool hasFocus) { HasFocus = hasFocus; }
};
