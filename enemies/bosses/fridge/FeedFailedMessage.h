#pragma once
#include "framework/core/ClassKey.h"
#include "framework/core/GameMessage.h"

// A food of the fridge boss was shot down on its way.
class FeedFailedMessage : public GameMessage {
public:
    GAME_TYPE_KEY(FeedFailedMessage);
    FeedFailedMessage() : GameMessage(TYPE) {}
};
