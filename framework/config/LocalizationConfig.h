/*
 * Binds LocalizationTemplate rows to the table type and asset names given here; the key is text,
 * not a number.
 */
#pragma once
#include "framework/config/ConfigTable.h"
#include "framework/config/LocalizationTemplate.h"

// Texts by text key.
class LocalizationConfig final : public ConfigTable<LocalizationConfig, LocalizationTemplate> {
public:
    static constexpr const char* TYPE = "LocalizationConfig";
    static constexpr const char* ASSET_NAME = "LocalizationTemplate";
    using ConfigTable::ConfigTable;
};
