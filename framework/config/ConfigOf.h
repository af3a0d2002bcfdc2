#pragma once
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "framework/config/ConfigTable.h"

// A name fixed at compile time, usable as a template argument: ConfigOf<Row, "EnemyConfig", ...>.
template <size_t N> struct ConfigName {
    char Text[N]{};
    constexpr ConfigName(const char (&text)[N]) { std::copy_n(text, N, Text); }
};

// A table that is nothing but its row type and its names: its class name, its asset and, for a
// table filled from a remote value instead of its file, that value's name. ConfigTables.h names
// every table of the game.
template <class TRow, ConfigName Type, ConfigName Asset, ConfigName RemoteValue = "">
class ConfigOf final : public ConfigTable<ConfigOf<TRow, Type, Asset, RemoteValue>, TRow> {
    using Base = ConfigTable<ConfigOf<TRow, Type, Asset, RemoteValue>, TRow>;

public:
    static constexpr const char* TYPE = Type.Text;
    static constexpr const char* ASSET_NAME = Asset.Text;
    static constexpr const char* REMOTE_VALUE = RemoteValue.Text; // empty for a table loaded from a file
    using Base::Base;

    // Fills the current instance from the remote text; false (and logged) when there is no instance
    // or the text is empty, does not parse or does not fit, and then nothing was added.
    static bool SetSvrValue(std::string_view json) requires(RemoteValue.Text[0] != '\0') {
        return Base::Instance() != nullptr && Base::Instance()->ParseRemote(json, REMOTE_VALUE);
    }
};
