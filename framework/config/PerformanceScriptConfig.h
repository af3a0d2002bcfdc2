/*
 * Binds PerformanceScriptTemplate rows, keyed by their whole-number ID, to the table type and
 * asset names given here for boss tracks.
 */
#pragma once
#include "framework/config/ConfigTable.h"
#include "framework/config/PerformanceScriptTemplate.h"

// Boss tracks of battle cut-scenes.
class PerformanceScriptConfig final : public ConfigTable<PerformanceScriptConfig, PerformanceScriptTemplate> {
public:
    static constexpr const char* TYPE = "PerformanceScriptConfig";
    static constexpr const char* ASSET_NAME = "PerformanceScriptTemplate";
    using ConfigTable::ConfigTable;
};
