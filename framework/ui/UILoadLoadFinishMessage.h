#pragma once
#include "framework/core/GameMessage.h"

// A screen's page finished loading; sent on the screen's own bus.
class UILoadLoadFinishMessage : public GameMessage {
public:
    GAME_TYPE_KEY(UILoadLoadFinishMessage);
    UILoadLoadFinishMessage() : GameMessage(TYPE) {}
};
