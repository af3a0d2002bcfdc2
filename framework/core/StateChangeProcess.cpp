/*
 * Looks up states by name and switches a caller's current pointer between them.
 */
#include "framework/core/StateChangeProcess.h"

#include <string>

#include "framework/core/LogModule.h"

IState* StateChangeProcess::GetState(const StateHolderMap* map, std::string_view name) {
    if (!map)
        return nullptr;
    auto it = map->find(name);
    return it == map->end() ? nullptr : it->second.State.get();
}

void StateChangeProcess::ChangeTo(const StateHolderMap* map, std::string_view name, IState*& current,
                                  bool report) {
    // A null current means a stopped machine, which no change can restart.
    if (!current)
        return;
    IState* next = GetState(map, name);
    if (!next) {
        if (report)
            LogModule::Error("Target State " + std::string(name) + " is not registered, see StateMachine()");
        return;
    }
    if (next == current) {
        if (report)
            LogModule::Error("Target State " + std::string(name) + " is the current state, so do nothing");
        return;
    }
    // Both actions run while current still holds the old state; it is written last, so code they
    // call still sees the old one.
    IState* last = current;
    last->OnLeave(next);
    next->OnEnter(last);
    current = next;
}
