#pragma once
#include "framework/core/GameMessage.h"

// Destroy every registered layer; on the UI module's bus.
class UILayerDestroyAllMessage : public GameMessage {
public:
    GAME_TYPE_KEY(UILayerDestroyAllMessage);
    UILayerDestroyAllMessage() : GameMessage(TYPE) {}
};
