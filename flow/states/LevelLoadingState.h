#pragma once
#include "flow/states/BaseGameState.h"

// A level is loading behind the level-loading page. The page hears battle control's report
// that the level is loaded (or failed) and moves the game on.
class LevelLoadingState : public BaseGameState {
public:
    GAME_TYPE_KEY(LevelLoadingState);
    LevelLoadingState() : BaseGameState(TYPE) {}

    void OnEnter(IState* lastState) override;
    void OnLeave(IState* nextState) override;
};
