#pragma once
#include "framework/core/GameMessage.h"

// A battle cut-scene starts (IsStart true) or ends (false): the battle HUD hides itself meanwhile.
// On the UI module's bus.
class HideGameUIMessage : public GameMessage {
public:
    GAME_TYPE_KEY(HideGameUIMessage);
    HideGameUIMessage() : GameMessage(TYPE) {}

    bool IsStart = false;
    void Asssmble(bool isStart) { IsStart = isStart; }
    void Reset() override { IsStart = false; }
};
