#pragma once
#include "framework/core/GameMessage.h"

class BaseUI;

// A screen is closing (sent before its parts deinitialise); on the UI module's bus.
class UICloseMessage : public GameMessage {
public:
    GAME_TYPE_KEY(UICloseMessage);
    UICloseMessage() : GameMessage(TYPE) {}

    BaseUI* UI = nullptr;
    void Assemble(BaseUI* ui) { UI = ui; }
    void Reset() override { UI = nullptr; }
};
