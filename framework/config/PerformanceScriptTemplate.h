/*
 * Holds one track row and the list that pairs each table field name with the member it fills.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// One boss animation and effect track of a battle cut-scene.
struct PerformanceScriptTemplate {
    int ID = 0;
    // The times in this row, EffectDelay included, are whole numbers, so a fraction of their unit
    // cannot be held.
    int StartTime = 0;
    int Duration = 0;
    int BossAnimation = 0;
    int Effect = 0;
    // Kept as text; this row does not split it into coordinates.
    std::string EffectPos;
    int EffectDelay = 0;

    static constexpr auto KEY = &PerformanceScriptTemplate::ID;
    static ConfigFieldList<PerformanceScriptTemplate> Fields() {
        static const ConfigField<PerformanceScriptTemplate> FIELDS[] = {
            {"ID", &PerformanceScriptTemplate::ID},
            {"StartTime", &PerformanceScriptTemplate::StartTime},
            {"Duration", &PerformanceScriptTemplate::Duration},
            {"BossAnimation", &PerformanceScriptTemplate::BossAnimation},
            {"Effect", &PerformanceScriptTemplate::Effect},
            {"EffectPos", &PerformanceScriptTemplate::EffectPos},
            {"EffectDelay", &PerformanceScriptTemplate::EffectDelay},
        };
        return FIELDS;
    }
};
