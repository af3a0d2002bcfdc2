/*
 * Serves TipsTemplate rows through ConfigTable; their key is a std::string, so lists go by name,
 * not number.
 */
#pragma once
#include "framework/config/ConfigTable.h"
#include "framework/config/TipsTemplate.h"

// Tip lists ("LoadingTips", "WeaponTips").
class TipsConfig final : public ConfigTable<TipsConfig, TipsTemplate> {
public:
    static constexpr const char* TYPE = "TipsConfig";
    static constexpr const char* ASSET_NAME = "TipsTemplate";
    using ConfigTable::ConfigTable;
};
