/*
 * Binds RemoteTemplate rows to the local popup table; RemotePopupConfig has the same asset name,
 * so TYPE tells them apart.
 */
#pragma once
#include "framework/config/ConfigTable.h"
#include "framework/config/RemoteTemplate.h"

// Popup chances shipped with the game.
class LocalPopupConfig final : public ConfigTable<LocalPopupConfig, RemoteTemplate> {
public:
    static constexpr const char* TYPE = "LocalPopupConfig";
    static constexpr const char* ASSET_NAME = "RemoteTemplate";
    using ConfigTable::ConfigTable;
};
