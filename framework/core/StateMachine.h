#pragma once
#include <string_view>

#include "framework/core/ClassKey.h"
#include "framework/core/IState.h"
#include "framework/core/NullState.h"
#include "framework/core/StateAssembleProcess.h"
#include "framework/core/StateChangeProcess.h"
#include "framework/core/StateHolder.h"

// States registered once by class and addressed by class or type key. It starts in the
// registered NullState; the owner registers its own states after construction.
class StateMachine {
public:
    StateMachine();

    IState* CurrentState() const { return _currentState; }
    bool IsSilent() const { return _nullState && _currentState == _nullState; }

    template <class T> void ChangeState() { StateChangeProcess::Change<T>(&_stateHolders, _currentState); }
    void ChangeState(std::string_view name) {
        StateChangeProcess::Change(&_stateHolders, name, _currentState);
    }

    template <class T> T* AddState() { return StateAssembleProcess::AddState<T>(&_stateHolders); }
    template <class T> T* GetState() const {
        return dynamic_cast<T*>(StateAssembleProcess::GetState<T>(&_stateHolders));
    }
    // A removed current state leaves the machine in NullState (or stopped, without one).
    template <class T> void RemoveState() {
        IState* removed = StateAssembleProcess::GetState<T>(&_stateHolders);
        if (!removed)
            return;
        if (removed == _nullState)
            _nullState = nullptr;
        if (removed == _currentState)
            _currentState = _nullState;
        StateAssembleProcess::RemoveState<T>(&_stateHolders);
    }

private:
    StateHolderMap _stateHolders;
    IState* _nullState = nullptr;
    IState* _currentState = nullptr;
};
