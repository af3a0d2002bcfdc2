/*
 * Binds EnemyTemplate rows, keyed by their whole-number ID, to the table type and asset names
 * given here.
 */
#pragma once
#include "framework/config/ConfigTable.h"
#include "framework/config/EnemyTemplate.h"

// Enemy and boss kinds.
class EnemyConfig final : public ConfigTable<EnemyConfig, EnemyTemplate> {
public:
    static constexpr const char* TYPE = "EnemyConfig";
    static constexpr const char* ASSET_NAME = "EnemyTemplate";
    using ConfigTable::ConfigTable;
};
