#pragma once
#include "flow/states/BaseGameState.h"

// A level is loading behind the level-loading page.
class LevelLoadingState : public BaseGameState {
public:
    GAME_TYPE_KEY(LevelLoadingState);
    LevelLoadingState() : BaseGameState(TYPE) {}

    void OnEnter(IState* lastState) override;
    void OnLeave(IState* nextState) override;

    // Battle control reports here that the level's data is loaded. The state is entered before
    // the level load starts, so the report is kept even when it comes before the loading page
    // has finished loading and can listen.
    void OnLevelLoadComplete() { _isLevelLoadComplete = true; }
    bool IsLevelLoadComplete() const { return _isLevelLoadComplete; }

private:
    bool _isLevelLoadComplete = false;
};
