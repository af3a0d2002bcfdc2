/*
 * Holds one parameter row and its field list; the key is text, which is why
 * RemotePopupTables::GetParam takes a string.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// One numeric popup parameter.
struct PopupParamTemplate {
    std::string ID;
    int Param01 = 0;

    static constexpr auto KEY = &PopupParamTemplate::ID;
    static ConfigFieldList<PopupParamTemplate> Fields() {
        static const ConfigField<PopupParamTemplate> FIELDS[] = {
            {"ID", &PopupParamTemplate::ID},
            {"Param01", &PopupParamTemplate::Param01},
        };
        return FIELDS;
    }
};
