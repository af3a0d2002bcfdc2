/*
 * Announces state changes: each method takes a pooled message, fills in the state's name and
 * dispatches it through GameStateModule. Neither is virtual, so every state calls them from its
 * own OnEnter and OnLeave.
 */
#include "flow/states/BaseGameState.h"

#include "flow/GameStateModule.h"
#include "flow/states/GameStateEnterMessage.h"
#include "flow/states/GameStateLeaveGameMessage.h"
#include "framework/core/GameMessagePool.h"

void BaseGameState::OnEnterState(std::string_view stateName) {
    auto* msg = GameMessagePool::Get<GameStateEnterMessage>();
    if (msg)
        msg->Assemble(stateName);
    GameStateModule::DispatchMsg(msg);
}

void BaseGameState::OnLeaveState(std::string_view stateName) {
    auto* msg = GameMessagePool::Get<GameStateLeaveGameMessage>();
    if (msg)
        msg->Assemble(stateName);
    GameStateModule::DispatchMsg(msg);
}
