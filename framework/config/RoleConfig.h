/*
 * Joins RoleTemplate rows to the shared ConfigTable base, adding only two name constants and the
 * inherited constructors.
 */
#pragma once
#include "framework/config/ConfigTable.h"
#include "framework/config/RoleTemplate.h"

// Playable roles.
class RoleConfig final : public ConfigTable<RoleConfig, RoleTemplate> {
public:
    static constexpr const char* TYPE = "RoleConfig";
    static constexpr const char* ASSET_NAME = "RoleTemplate";
    using ConfigTable::ConfigTable;
};
