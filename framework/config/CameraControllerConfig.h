/*
 * Binds CameraControllerTemplate rows to the generic ConfigTable, adding only its two names and
 * taking over the inherited constructors.
 */
#pragma once
#include "framework/config/CameraControllerTemplate.h"
#include "framework/config/ConfigTable.h"

// Battle cut-scenes.
class CameraControllerConfig final : public ConfigTable<CameraControllerConfig, CameraControllerTemplate> {
public:
    static constexpr const char* TYPE = "CameraControllerConfig";
    static constexpr const char* ASSET_NAME = "CameraControllerTemplate";
    using ConfigTable::ConfigTable;
};
