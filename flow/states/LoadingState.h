#pragma once
#include "flow/states/BaseGameState.h"

// Boot: the boot preload runs until the home screens can open.
class LoadingState : public BaseGameState {
public:
    GAME_TYPE_KEY(LoadingState);
    LoadingState() : BaseGameState(TYPE) {}

    void OnEnter(IState* lastState) override;
    void OnLeave(IState* nextState) override;
};
