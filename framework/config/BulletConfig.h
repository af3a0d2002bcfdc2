/*
 * Binds BulletTemplate rows to the generic ConfigTable, adding only its two names and taking over
 * the inherited constructors.
 */
#pragma once
#include "framework/config/BulletTemplate.h"
#include "framework/config/ConfigTable.h"

// Projectile kinds.
class BulletConfig final : public ConfigTable<BulletConfig, BulletTemplate> {
public:
    static constexpr const char* TYPE = "BulletConfig";
    static constexpr const char* ASSET_NAME = "BulletTemplate";
    using ConfigTable::ConfigTable;
};
