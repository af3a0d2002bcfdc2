/*
 * Holds one chance row and its field list, shared by the local and remote popup tables.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// Which popups one popup chance allows, in order of preference.
struct RemoteTemplate {
    int ChanceID = 0;
    int Status = 0;
    std::string Allowed;

    // The key member is ChanceID here, not ID as in the other row types.
    static constexpr auto KEY = &RemoteTemplate::ChanceID;
    static ConfigFieldList<RemoteTemplate> Fields() {
        static const ConfigField<RemoteTemplate> FIELDS[] = {
            {"ChanceID", &RemoteTemplate::ChanceID},
            {"Status", &RemoteTemplate::Status},
            {"Allowed", &RemoteTemplate::Allowed},
        };
        return FIELDS;
    }
};
