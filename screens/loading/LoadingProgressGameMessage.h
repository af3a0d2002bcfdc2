#pragma once
#include "framework/core/GameMessage.h"

// The boot percentage, on the game UI module's bus: 1..26 while the tables load, then up to 100.
class LoadingProgressGameMessage : public GameMessage {
public:
    GAME_TYPE_KEY(LoadingProgressGameMessage);
    LoadingProgressGameMessage() : GameMessage(TYPE) {}

    int Progress() const { return _progress; }
    void Assemble(int progress) { _progress = progress; }
    void Reset() override { _progress = 0; }

private:
    int _progress = 0;
};
