#pragma once
#include "framework/config/ConfigTable.h"
#include "framework/config/SoundTemplate.h"

// Sounds, music and UI sounds by sound id.
class SoundConfig final : public ConfigTable<SoundConfig, SoundTemplate> {
public:
    static constexpr const char* TYPE = "SoundConfig";
    static constexpr const char* ASSET_NAME = "SoundTemplate";
    using ConfigTable::ConfigTable;
};
