#pragma once
#include "flow/states/BaseGameState.h"

// The battle.
class GameState : public BaseGameState {
public:
    GAME_TYPE_KEY(GameState);
    static constexpr const char* LEVEL_START_EVENT = "level_start";
    // The level whose battle first shows the move hint.
    static constexpr int MOVE_TIPS_LEVEL = 1004;

    GameState() : BaseGameState(TYPE) {}

    void OnEnter(IState* lastState) override;
    void OnLeave(IState* nextState) override;
};
