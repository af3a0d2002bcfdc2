/*
 * Stores one cut-scene row and maps its column names to members for generic reading.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// One story cut-scene.
struct StoryTemplate {
    int ID = 0;
    std::string AssetAddress;
    int Duration = 0;
    int SoundID = 0;

    static constexpr auto KEY = &StoryTemplate::ID;
    static ConfigFieldList<StoryTemplate> Fields() {
        // Shared by all calls; the column texts must match the table's field names.
        static const ConfigField<StoryTemplate> FIELDS[] = {
            {"ID", &StoryTemplate::ID},
            {"AssetAddress", &StoryTemplate::AssetAddress},
            {"Duration", &StoryTemplate::Duration},
            {"SoundID", &StoryTemplate::SoundID},
        };
        return FIELDS;
    }
};
