#pragma once
#include "engine/core/Routine.h"
#include "engine/core/RoutineHost.h"
#include "flow/states/BaseGameState.h"

// The result of a level.
class SettlementState : public BaseGameState {
public:
    GAME_TYPE_KEY(SettlementState);
    static constexpr const char* LEVEL_FINISH_EVENT = "level_finish";
    static constexpr double SHOW_DELAY_SECONDS = 1.5;
    // Levels below this one go straight home after the transition, with no result screen.
    static constexpr int FIRST_RESULT_LEVEL = 1003;

    SettlementState() : BaseGameState(TYPE) {}

    void OnEnter(IState* lastState) override;
    void OnLeave(IState* nextState) override;

private:
    static engine::Routine DelayShowSettlementUI();
    // What follows the transition page.
    static void OnTransitionDone();

    // Stopped on leaving: a result screen must not open over the next state.
    engine::RoutineHandle _delayShow;
};
