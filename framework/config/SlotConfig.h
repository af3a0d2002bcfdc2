#pragma once
#include "framework/config/ConfigTable.h"
#include "framework/config/SlotTemplate.h"

// Slot prices, keyed by the current slot count minus 1.
class SlotConfig final : public ConfigTable<SlotConfig, SlotTemplate> {
public:
    static constexpr const char* TYPE = "SlotConfig";
    static constexpr const char* ASSET_NAME = "SlotTemplate";
    using ConfigTable::ConfigTable;
};
