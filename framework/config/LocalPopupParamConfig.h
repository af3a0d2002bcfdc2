/*
 * Binds PopupParamTemplate rows to the local parameter table; RemotePopupParamConfig has the same
 * asset name but another TYPE.
 */
#pragma once
#include "framework/config/ConfigTable.h"
#include "framework/config/PopupParamTemplate.h"

// Popup parameters shipped with the game.
class LocalPopupParamConfig final : public ConfigTable<LocalPopupParamConfig, PopupParamTemplate> {
public:
    static constexpr const char* TYPE = "LocalPopupParamConfig";
    static constexpr const char* ASSET_NAME = "PopupParamTemplate";
    using ConfigTable::ConfigTable;
};
