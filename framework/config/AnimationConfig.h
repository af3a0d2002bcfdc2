/*
 * Ties AnimationTemplate rows to a config table whose TYPE text is the name AnimationRowCheck
 * looks it up by.
 */
#pragma once
#include "framework/config/AnimationTemplate.h"
#include "framework/config/ConfigTable.h"

// Animation clips with their timed cues.
class AnimationConfig final : public ConfigTable<AnimationConfig, AnimationTemplate> {
public:
    static constexpr const char* TYPE = "AnimationConfig";
    static constexpr const char* ASSET_NAME = "AnimationTemplate";
    using ConfigTable::ConfigTable;
};
