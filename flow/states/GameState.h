#pragma once
#include "flow/states/BaseGameState.h"

// The battle.
class GameState : public BaseGameState {
public:
    GAME_TYPE_KEY(GameState);
    GameState() : BaseGameState(TYPE) {}

    void OnEnter(IState* lastState) override;
    void OnLeave(IState* nextState) override;
};
