/*
 * Binds BuffTemplate rows to the generic ConfigTable, adding only its two names and taking over
 * the inherited constructors.
 */
#pragma once
#include "framework/config/BuffTemplate.h"
#include "framework/config/ConfigTable.h"

// Buff kinds.
class BuffConfig final : public ConfigTable<BuffConfig, BuffTemplate> {
public:
    static constexpr const char* TYPE = "BuffConfig";
    static constexpr const char* ASSET_NAME = "BuffTemplate";
    using ConfigTable::ConfigTable;
};
