#pragma once
#include "flow/states/BaseGameState.h"

// The result of a level.
class SettlementState : public BaseGameState {
public:
    GAME_TYPE_KEY(SettlementState);
    SettlementState() : BaseGameState(TYPE) {}

    void OnEnter(IState* lastState) override;
    void OnLeave(IState* nextState) override;
};
