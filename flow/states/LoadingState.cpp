#include "flow/states/LoadingState.h"

void LoadingState::OnEnter(IState*) {
    OnEnterState(TYPE);
}

void LoadingState::OnLeave(IState*) {
    OnLeaveState(TYPE);
}
