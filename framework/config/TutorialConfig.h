/*
 * Connects TutorialTemplate rows, whose key member is Key and not ID, with the common ConfigTable
 * base.
 */
#pragma once
#include "framework/config/ConfigTable.h"
#include "framework/config/TutorialTemplate.h"

// Tutorial and story steps.
class TutorialConfig final : public ConfigTable<TutorialConfig, TutorialTemplate> {
public:
    static constexpr const char* TYPE = "TutorialConfig";
    static constexpr const char* ASSET_NAME = "TutorialTemplate";
    using ConfigTable::ConfigTable;
};
