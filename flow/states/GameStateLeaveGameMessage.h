#pragma once
#include <string>
#include <string_view>

#include "framework/core/GameMessage.h"

// A game state was left; on the game-state module's bus.
class GameStateLeaveGameMessage : public GameMessage {
public:
    GAME_TYPE_KEY(GameStateLeaveGameMessage);
    GameStateLeaveGameMessage() : GameMessage(TYPE) {}

    std::string LeaveStateName;
    void Assemble(std::string_view leaveStateName) { LeaveStateName.assign(leaveStateName); }
    void Reset() override { LeaveStateName.clear(); }
};
