/*
 * Pairs a state with its key and owns it; the map's transparent comparator allows lookups by
 * string_view without building a string.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "framework/core/IState.h"

// A registered state under its type key.
class StateHolder {
public:
    StateHolder(std::string stateName, std::unique_ptr<IState> state)
        : StateName(std::move(stateName)), State(std::move(state)) {}

    std::string StateName;
    std::unique_ptr<IState> State;
};

using StateHolderMap = std::map<std::string, StateHolder, std::less<>>;
