#pragma once
#include "framework/core/GameMessage.h"

class BaseUI;

// A screen has just opened; on the UI module's bus.
class UIOpenMessage : public GameMessage {
public:
    GAME_TYPE_KEY(UIOpenMessage);
    UIOpenMessage() : GameMessage(TYPE) {}

    BaseUI* UI = nullptr;
    void Assemble(BaseUI* ui) { UI = ui; }
    void Reset() override { UI = nullptr; }
};
