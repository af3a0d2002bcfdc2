#include "flow/GameStateModule.h"

#include "flow/states/GameState.h"
#include "flow/states/HomeState.h"
#include "flow/states/LevelLoadingState.h"
#include "flow/states/LoadingState.h"
#include "flow/states/SettlementState.h"

GameStateModule::GameStateModule() {
    _stateMachine.AddState<LoadingState>();
    _stateMachine.AddState<LevelLoadingState>();
    _stateMachine.AddState<HomeState>();
    _stateMachine.AddState<GameState>();
    _stateMachine.AddState<SettlementState>();
}

GameStateModule::~GameStateModule() = default;

// Back to the silent state; already there, nothing is asked, so the start-up does not log a
// refused change as an error.
void GameStateModule::InitModule() {
    if (!_stateMachine.IsSilent())
        _stateMachine.ChangeState<NullState>();
}

void GameStateModule::DeinitModule() {
    if (!_stateMachine.IsSilent())
        _stateMachine.ChangeState<NullState>();
}

void GameStateModule::ChangeState(std::string_view name) {
    if (GameStateModule* self = Instance())
        self->_stateMachine.ChangeState(name);
}
