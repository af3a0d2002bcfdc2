/*
 * Registers NullState first, so the machine starts with a current state that ChangeState can
 * leave.
 */
#include "framework/core/StateMachine.h"

StateMachine::StateMachine() {
    _nullState = AddState<NullState>();
    _currentState = _nullState;
}
