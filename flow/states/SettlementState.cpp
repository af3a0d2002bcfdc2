#include "flow/states/SettlementState.h"

void SettlementState::OnEnter(IState*) {
    OnEnterState(TYPE);
}

void SettlementState::OnLeave(IState*) {
    OnLeaveState(TYPE);
}
