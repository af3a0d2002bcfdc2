/*
 * Binds ChapterTemplate rows to the asset name from which the ConfigTable constructor builds the
 * address "Config/ChapterTemplate".
 */
#pragma once
#include "framework/config/ChapterTemplate.h"
#include "framework/config/ConfigTable.h"

// Chapters and their boss display models.
class ChapterConfig final : public ConfigTable<ChapterConfig, ChapterTemplate> {
public:
    static constexpr const char* TYPE = "ChapterConfig";
    static constexpr const char* ASSET_NAME = "ChapterTemplate";
    using ConfigTable::ConfigTable;
};
