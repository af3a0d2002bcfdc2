#pragma once
#include <string_view>

#include "framework/core/ClassKey.h"
#include "framework/core/StateHolder.h"

// A change runs the old state's leave action, then the new state's enter action, and only then
// makes the new state current.
class StateChangeProcess {
public:
    static IState* GetState(const StateHolderMap* map, std::string_view name);
    template <class T> static IState* GetState(const StateHolderMap* map) {
        return GetState(map, ClassKey::GetType<T>());
    }

    // Logs an error for an unregistered target and for a change to the current state.
    template <class T> static void Change(const StateHolderMap* map, IState*& current) {
        ChangeTo(map, ClassKey::GetType<T>(), current, true);
    }
    // By name: the same, but silent on an unknown name or the current state.
    static void Change(const StateHolderMap* map, std::string_view name, IState*& current) {
        ChangeTo(map, name, current, false);
    }

private:
    static void ChangeTo(const StateHolderMap* map, std::string_view name, IState*& current, bool report);
};
