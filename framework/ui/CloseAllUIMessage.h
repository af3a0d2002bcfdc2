#pragma once
#include "framework/core/GameMessage.h"

// Close every open screen, newest first; on the UI module's bus.
class CloseAllUIMessage : public GameMessage {
public:
    GAME_TYPE_KEY(CloseAllUIMessage);
    CloseAllUIMessage() : GameMessage(TYPE) {}
};
