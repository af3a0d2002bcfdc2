/*
 * Gives CameraScriptTemplate rows a table class of their own; storage, key lookup and the shared
 * instance all come from ConfigTable.
 */
#pragma once
#include "framework/config/CameraScriptTemplate.h"
#include "framework/config/ConfigTable.h"

// Camera tracks of battle cut-scenes.
class CameraScriptConfig final : public ConfigTable<CameraScriptConfig, CameraScriptTemplate> {
public:
    static constexpr const char* TYPE = "CameraScriptConfig";
    static constexpr const char* ASSET_NAME = "CameraScriptTemplate";
    using ConfigTable::ConfigTable;
};
