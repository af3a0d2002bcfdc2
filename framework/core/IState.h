#pragma once

// A state of a state machine; each action is given the other state of the change.
class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter(IState* lastState) = 0;
    virtual void OnLeave(IState* nextState) = 0;
};
