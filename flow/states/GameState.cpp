#include "flow/states/GameState.h"

void GameState::OnEnter(IState*) {
    OnEnterState(TYPE);
}

void GameState::OnLeave(IState*) {
    OnLeaveState(TYPE);
}
