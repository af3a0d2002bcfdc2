/*
 * Makes SkillTemplate rows available as a ConfigTable whose TYPE equals the name SkillRowCheck
 * looks up.
 */
#pragma once
#include "framework/config/ConfigTable.h"
#include "framework/config/SkillTemplate.h"

// Skills.
class SkillConfig final : public ConfigTable<SkillConfig, SkillTemplate> {
public:
    static constexpr const char* TYPE = "SkillConfig";
    static constexpr const char* ASSET_NAME = "SkillTemplate";
    using ConfigTable::ConfigTable;
};
