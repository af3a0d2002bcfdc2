#include "flow/states/LevelLoadingState.h"

void LevelLoadingState::OnEnter(IState*) {
    OnEnterState(TYPE);
}

void LevelLoadingState::OnLeave(IState*) {
    OnLeaveState(TYPE);
}
