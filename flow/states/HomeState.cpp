#include "flow/states/HomeState.h"

void HomeState::OnEnter(IState*) {
    OnEnterState(TYPE);
}

void HomeState::OnLeave(IState*) {
    OnLeaveState(TYPE);
}
