/*
 * Wraps the flow's StateMachine in static calls, so a state can be changed or queried without
 * holding the module. Without an instance, changes do nothing and queries give null or false.
 */
#pragma once
#include <string_view>

#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"
#include "framework/core/StateMachine.h"

// The game flow: loading, home, level loading, game and settlement. Its bus carries the state
// entry and exit messages.
class GameStateModule : public SingletonModule<GameStateModule> {
public:
    GAME_TYPE_KEY(GameStateModule);
    GameStateModule();
    ~GameStateModule() override;

    void InitModule() override;
    void DeinitModule() override;

    template <class T> static void ChangeState() {
        if (GameStateModule* self = Instance())
            self->_stateMachine.ChangeState<T>();
    }
    static void ChangeState(std::string_view name);
    template <class T> static T* GetState() {
        GameStateModule* self = Instance();
        return self ? self->_stateMachine.GetState<T>() : nullptr;
    }
    // The cast matches by type, so a state derived from T also counts, and no current state reads
    // as false.
    template <class T> static bool IsState() {
        GameStateModule* self = Instance();
        return self && dynamic_cast<T*>(self->_stateMachine.CurrentState()) != nullptr;
    }

private:
    StateMachine _stateMachine;
};
