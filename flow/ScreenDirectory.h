#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "framework/ui/EnumUIState.h"

// The screens by type key, for the game flow, which sits below the screen classes: the game's
// screen registry tells it how each key opens, closes and reports its state. Unknown keys do
// nothing and read as NotLoaded.
class ScreenDirectory {
public:
    struct Entry {
        std::function<void()> Open;
        std::function<void()> Close;
        std::function<EnumUIState()> State;
        // Opening with an argument (a story or scene id); without it the plain open is used.
        std::function<void(int)> OpenWith;
    };

    static void Register(std::string_view key, Entry entry);
    static void Clear();
    static bool Has(std::string_view key);

    static void Open(std::string_view key);
    static void Open(std::string_view key, int argument);
    static void Close(std::string_view key);
    static EnumUIState State(std::string_view key);
    // Neither showing nor loading: no scene of that screen is on display or on its way.
    static bool IsIdle(std::string_view key);
};
