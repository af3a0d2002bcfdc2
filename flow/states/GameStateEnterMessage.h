#pragma once
#include <string>
#include <string_view>

#include "framework/core/GameMessage.h"

// A game state was entered; on the game-state module's bus.
class GameStateEnterMessage : public GameMessage {
public:
    GAME_TYPE_KEY(GameStateEnterMessage);
    GameStateEnterMessage() : GameMessage(TYPE) {}

    std::string EnterStateName;
    void Assemble(std::string_view enterStateName) { EnterStateName.assign(enterStateName); }
    void Reset() override { EnterStateName.clear(); }
};
