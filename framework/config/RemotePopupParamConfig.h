#pragma once
#include <string_view>

#include "framework/config/ConfigTable.h"
#include "framework/config/PopupParamTemplate.h"

// Popup parameters from the remote value "Popup_Param"; in use only once both remote popup tables are set.
class RemotePopupParamConfig final : public ConfigTable<RemotePopupParamConfig, PopupParamTemplate> {
public:
    static constexpr const char* TYPE = "RemotePopupParamConfig";
    static constexpr const char* ASSET_NAME = "PopupParamTemplate";
    static constexpr const char* REMOTE_VALUE = "Popup_Param";
    using ConfigTable::ConfigTable;

    // As RemotePopupConfig::SetSvrValue.
    static bool SetSvrValue(std::string_view json) {
        return Instance() != nullptr && Instance()->ParseRemote(json, REMOTE_VALUE);
    }
};
