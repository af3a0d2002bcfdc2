/*
 * Binds IAPTemplate rows, keyed by their whole-number ID, to the table type and asset names given
 * here.
 */
#pragma once
#include "framework/config/ConfigTable.h"
#include "framework/config/IAPTemplate.h"

// In-app purchase products.
class IAPConfig final : public ConfigTable<IAPConfig, IAPTemplate> {
public:
    static constexpr const char* TYPE = "IAPConfig";
    static constexpr const char* ASSET_NAME = "IAPTemplate";
    using ConfigTable::ConfigTable;
};
