#pragma once
#include <span>

// The tables whose file must hold at least one row: the boot and the home screens read them by key,
// so an empty one leaves the game without levels, roles, weapons, texts or prices. (The battle's
// tables are not on the list while the battle is still to come: their files are empty today.)
class ConfigRowRules {
public:
    static std::span<const char* const> RowsRequired();
};
