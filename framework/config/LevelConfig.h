/*
 * Binds LevelTemplate rows, keyed by their whole-number ID, to the table type and asset names
 * given here.
 */
#pragma once
#include "framework/config/ConfigTable.h"
#include "framework/config/LevelTemplate.h"

// Levels, from 1001.
class LevelConfig final : public ConfigTable<LevelConfig, LevelTemplate> {
public:
    static constexpr const char* TYPE = "LevelConfig";
    static constexpr const char* ASSET_NAME = "LevelTemplate";
    using ConfigTable::ConfigTable;
};
