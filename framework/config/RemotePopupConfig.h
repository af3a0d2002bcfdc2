#pragma once
#include <string_view>

#include "framework/config/ConfigTable.h"
#include "framework/config/RemoteTemplate.h"

// Popup chances from the remote value "Popup_Chance"; in use only once both remote popup tables are set.
class RemotePopupConfig final : public ConfigTable<RemotePopupConfig, RemoteTemplate> {
public:
    static constexpr const char* TYPE = "RemotePopupConfig";
    static constexpr const char* ASSET_NAME = "RemoteTemplate";
    static constexpr const char* REMOTE_VALUE = "Popup_Chance";
    using ConfigTable::ConfigTable;

    // Fills the current instance from the remote text; false (and logged) when there is no instance
    // or the text is empty, does not parse or does not fit, and then nothing was added.
    static bool SetSvrValue(std::string_view json) {
        return Instance() != nullptr && Instance()->ParseRemote(json, REMOTE_VALUE);
    }
};
