#pragma once
#include "framework/input/TouchPosGameMessage.h"

// A pointer was dragged at Pos.
class TouchDraggingGameMessage : public TouchPosGameMessage {
public:
    GAME_TYPE_KEY(TouchDraggingGameMessage);
    TouchDraggingGameMessage() : TouchPosGameMessage(TYPE) {}
};
