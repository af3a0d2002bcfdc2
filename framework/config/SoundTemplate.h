/*
 * Holds one sound row with defaulted members and lists its columns by name and member pointer.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// One sound, music or UI sound.
struct SoundTemplate {
    int Key = 0;
    std::string Resource;
    int Delay = 0;
    bool IsLoop = false;

    // The key member is called Key here, where many other row types use ID.
    static constexpr auto KEY = &SoundTemplate::Key;
    static ConfigFieldList<SoundTemplate> Fields() {
        static const ConfigField<SoundTemplate> FIELDS[] = {
            {"Key", &SoundTemplate::Key},
            {"Resource", &SoundTemplate::Resource},
            {"Delay", &SoundTemplate::Delay},
            {"IsLoop", &SoundTemplate::IsLoop},
        };
        return FIELDS;
    }
};
