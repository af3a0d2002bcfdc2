#pragma once
#include <string_view>

#include "framework/core/GameMessageDispatcher.h"
#include "framework/core/IState.h"

// A state of the game flow; it reports its entry and exit on the game-state module's bus.
class BaseGameState : public GameMessageDispatcher, public IState {
public:
    explicit BaseGameState(std::string_view stateType) : GameMessageDispatcher(stateType) {}

    void OnEnterState(std::string_view stateName);
    void OnLeaveState(std::string_view stateName);
};
