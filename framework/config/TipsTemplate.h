#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// A named list of tip text keys, one of which is shown at random.
struct TipsTemplate {
    std::string ID;
    std::string TipsID;

    static constexpr auto KEY = &TipsTemplate::ID;
    static ConfigFieldList<TipsTemplate> Fields() {
        static const ConfigField<TipsTemplate> FIELDS[] = {
            {"ID", &TipsTemplate::ID},
            {"TipsID", &TipsTemplate::TipsID},
        };
        return FIELDS;
    }
};
