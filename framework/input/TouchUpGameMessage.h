#pragma once
#include "framework/input/TouchPosGameMessage.h"

// A pointer was released at Pos.
class TouchUpGameMessage : public TouchPosGameMessage {
public:
    GAME_TYPE_KEY(TouchUpGameMessage);
    TouchUpGameMessage() : TouchPosGameMessage(TYPE) {}
};
