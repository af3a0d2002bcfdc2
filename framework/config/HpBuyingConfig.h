#pragma once
#include "framework/config/ConfigTable.h"
#include "framework/config/HPBuyingTemplate.h"

// Health-limit prices, keyed by the current limit plus 3996.
class HpBuyingConfig final : public ConfigTable<HpBuyingConfig, HPBuyingTemplate> {
public:
    static constexpr const char* TYPE = "HpBuyingConfig";
    static constexpr const char* ASSET_NAME = "HpBuyingTemplate";
    using ConfigTable::ConfigTable;
};
