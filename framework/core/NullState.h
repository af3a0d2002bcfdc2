#pragma once
#include "framework/core/ClassKey.h"
#include "framework/core/IState.h"

// The silent initial state: both actions do nothing.
class NullState final : public IState {
public:
    GAME_TYPE_KEY(NullState);
    void OnEnter(IState*) override {}
    void OnLeave(IState*) override {}
};
