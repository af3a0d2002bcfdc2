#pragma once
#include "framework/core/GameMessage.h"

// About one minute of game time has passed.
class OneMuniteCountingMessage : public GameMessage {
public:
    GAME_TYPE_KEY(OneMuniteCountingMessage);
    OneMuniteCountingMessage() : GameMessage(TYPE) {}
};
