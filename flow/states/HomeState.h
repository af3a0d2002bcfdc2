/*
 * Declares the menu state, whose two overrides open and close the menu screens.
 */
#pragma once
#include "flow/states/BaseGameState.h"

// The menus.
class HomeState : public BaseGameState {
public:
    GAME_TYPE_KEY(HomeState);
    HomeState() : BaseGameState(TYPE) {}

    void OnEnter(IState* lastState) override;
    void OnLeave(IState* nextState) override;
};
