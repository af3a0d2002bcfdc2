#pragma once
#include "framework/core/GameMessage.h"

// About one second of game time has passed.
class OneSecondCountingMessage : public GameMessage {
public:
    GAME_TYPE_KEY(OneSecondCountingMessage);
    OneSecondCountingMessage() : GameMessage(TYPE) {}
};
