/*
 * Ties StoryTemplate rows to the ConfigTable base and supplies the two names that identify the
 * table.
 */
#pragma once
#include "framework/config/ConfigTable.h"
#include "framework/config/StoryTemplate.h"

// Story cut-scenes.
class StoryConfig final : public ConfigTable<StoryConfig, StoryTemplate> {
public:
    static constexpr const char* TYPE = "StoryConfig";
    static constexpr const char* ASSET_NAME = "StoryTemplate";
    using ConfigTable::ConfigTable;
};
