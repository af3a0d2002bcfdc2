#pragma once
#include "framework/core/CommandHolder.h"
#include "framework/core/CommandPool.h"
#include "framework/core/RingQueue.h"
#include "framework/core/TCommandHolder.h"

// Runs commands one at a time in the order they were handed over. A command handed over while
// another runs waits and is run by the same loop, so a timer call-back can change the timer
// list safely.
class CommandManager {
public:
    template <class T> void Run(T* command) {
        if (!command)
            return;
        auto* holder = CommandPool::Get<TCommandHolder<T>>();
        if (!holder)
            return;
        holder->Assemble(command);
        _commandHolders.PushBack(holder);
        if (!_isRunning)
            RunQueue();
    }

    bool IsRunning() const { return _isRunning; }
    std::size_t Waiting() const { return _commandHolders.Count(); }

private:
    void RunQueue();

    RingQueue<CommandHolder*> _commandHolders;
    bool _isRunning = false;
};
