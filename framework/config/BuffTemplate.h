/*
 * Holds one buff row as plain values and lists which column name fills which member. A new column
 * needs both a member and an entry in Fields.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// One buff kind; the meaning of the parameters depends on BuffType.
struct BuffTemplate {
    int BuffType = 0;
    std::string DesID;
    int Duration = 0;
    int Effect = 0;
    int ID = 0;
    std::string NameID;
    std::string Param1;
    std::string Param2;
    std::string Param3;
    // Loaded like the others, but BuffParamFormat reads only Param1 to Param3.
    std::string Param4;
    int Target = 0;

    static constexpr auto KEY = &BuffTemplate::ID;
    static ConfigFieldList<BuffTemplate> Fields() {
        // Static, so the list is built once, on the first call, and stays valid for later ones.
        static const ConfigField<BuffTemplate> FIELDS[] = {
            {"BuffType", &BuffTemplate::BuffType},
            {"DesID", &BuffTemplate::DesID},
            {"Duration", &BuffTemplate::Duration},
            {"Effect", &BuffTemplate::Effect},
            {"ID", &BuffTemplate::ID},
            {"NameID", &BuffTemplate::NameID},
            {"Param1", &BuffTemplate::Param1},
            {"Param2", &BuffTemplate::Param2},
            {"Param3", &BuffTemplate::Param3},
            {"Param4", &BuffTemplate::Param4},
            {"Target", &BuffTemplate::Target},
        };
        return FIELDS;
    }
};
