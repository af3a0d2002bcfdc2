#pragma once
#include "framework/core/GameMessage.h"

// The level's end wave has started; sent on the UI module's bus for the battle HUD.
class EndWaveStartMessage : public GameMessage {
public:
    GAME_TYPE_KEY(EndWaveStartMessage);
    EndWaveStartMessage() : GameMessage(TYPE) {}
    void Assemble() {}
};
