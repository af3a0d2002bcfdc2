/*
 * Binds EffectTemplate rows, keyed by their whole-number ID, to the table type and asset names
 * given here.
 */
#pragma once
#include "framework/config/ConfigTable.h"
#include "framework/config/EffectTemplate.h"

// Visual effects.
class EffectConfig final : public ConfigTable<EffectConfig, EffectTemplate> {
public:
    static constexpr const char* TYPE = "EffectConfig";
    static constexpr const char* ASSET_NAME = "EffectTemplate";
    using ConfigTable::ConfigTable;
};
