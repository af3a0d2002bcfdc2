#pragma once
#include "framework/core/ClassKey.h"
#include "framework/core/GameMessage.h"

// A food of the fridge boss reached the fridge.
class FeedSuccessMessage : public GameMessage {
public:
    GAME_TYPE_KEY(FeedSuccessMessage);
    FeedSuccessMessage() : GameMessage(TYPE) {}
};
