#pragma once
#include "flow/states/BaseGameState.h"

// A level is loading.
class LevelLoadingState : public BaseGameState {
public:
    GAME_TYPE_KEY(LevelLoadingState);
    LevelLoadingState() : BaseGameState(TYPE) {}

    void OnEnter(IState* lastState) override;
    void OnLeave(IState* nextState) override;
};
