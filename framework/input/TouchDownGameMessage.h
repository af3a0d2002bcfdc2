#pragma once
#include "framework/input/TouchPosGameMessage.h"

// A pointer was pressed at Pos.
class TouchDownGameMessage : public TouchPosGameMessage {
public:
    GAME_TYPE_KEY(TouchDownGameMessage);
    TouchDownGameMessage() : TouchPosGameMessage(TYPE) {}
};
