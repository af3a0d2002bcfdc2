#pragma once
#include "framework/core/GameMessage.h"

// The app went to the background (true) or came back; carried on the engine bus.
// Keeps its flag until reassembled.
class ApplicationPauseMessage : public GameMessage {
public:
    GAME_TYPE_KEY(ApplicationPauseMessage);
    ApplicationPauseMessage() : GameMessage(TYPE) {}

    bool PauseStatus = false;
    void Assemble(bool pauseStatus) { PauseStatus = pauseStatus; }
};
