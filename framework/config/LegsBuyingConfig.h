#pragma once
#include "framework/config/ConfigTable.h"
#include "framework/config/LegsBuyingTemplate.h"

// Leg prices, keyed by the current leg count plus 2999.
class LegsBuyingConfig final : public ConfigTable<LegsBuyingConfig, LegsBuyingTemplate> {
public:
    static constexpr const char* TYPE = "LegsBuyingConfig";
    static constexpr const char* ASSET_NAME = "LegsBuyingTemplate";
    using ConfigTable::ConfigTable;
};
