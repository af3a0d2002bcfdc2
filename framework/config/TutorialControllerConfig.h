/*
 * Provides the table type for TutorialControllerTemplate rows; its base receives the class itself
 * as first argument and can reach both constants.
 */
#pragma once
#include "framework/config/ConfigTable.h"
#include "framework/config/TutorialControllerTemplate.h"

// Tutorial triggers.
class TutorialControllerConfig final
    : public ConfigTable<TutorialControllerConfig, TutorialControllerTemplate> {
public:
    static constexpr const char* TYPE = "TutorialControllerConfig";
    static constexpr const char* ASSET_NAME = "TutorialControllerTemplate";
    using ConfigTable::ConfigTable;
};
