/*
 * Keeps a map of state objects keyed by their class's type key, with one entry per class. The map
 * owns the states, and callers get plain pointers.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/core/ClassKey.h"
#include "framework/core/StateHolder.h"

// Registering, finding and dropping states by class.
class StateAssembleProcess {
public:
    // Null, and nothing changed, when T is already registered.
    template <class T> static T* AddState(StateHolderMap* map) {
        if (!map)
            return nullptr;
        const std::string_view key = ClassKey::GetType<T>();
        if (map->find(key) != map->end())
            return nullptr;
        auto state = std::make_unique<T>();
        // Taken before the move empties state; it stays valid until RemoveState or the end of the
        // map destroys the object.
        T* raw = state.get();
        map->emplace(std::string(key), StateHolder(std::string(key), std::move(state)));
        return raw;
    }
    template <class T> static IState* GetState(const StateHolderMap* map) {
        if (!map)
            return nullptr;
        auto it = map->find(ClassKey::GetType<T>());
        return it == map->end() ? nullptr : it->second.State.get();
    }
    template <class T> static void RemoveState(StateHolderMap* map) {
        // Destroys the state too, so pointers to it must be dropped first.
        if (map)
            map->erase(std::string(ClassKey::GetType<T>()));
    }
};
