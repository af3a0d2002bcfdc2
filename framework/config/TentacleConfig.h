/*
 * Gives TentacleTemplate rows a table type of their own, with construction left entirely to the
 * ConfigTable base.
 */
#pragma once
#include "framework/config/ConfigTable.h"
#include "framework/config/TentacleTemplate.h"

// Weapons.
class TentacleConfig final : public ConfigTable<TentacleConfig, TentacleTemplate> {
public:
    static constexpr const char* TYPE = "TentacleConfig";
    static constexpr const char* ASSET_NAME = "TentacleTemplate";
    using ConfigTable::ConfigTable;
};
