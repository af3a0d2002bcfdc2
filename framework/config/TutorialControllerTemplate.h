/*
 * Holds one trigger row and lists its columns by name and member pointer.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// One tutorial trigger.
struct TutorialControllerTemplate {
    int ID = 0;
    bool IsRepeatable = false;
    int TutorialID = 0;
    // Starts as false, so a trigger whose column is never filled stays off by value.
    bool IsEnable = false;
    int IncompatibleID = 0;

    // The key is the trigger's own ID; TutorialID is an ordinary column.
    static constexpr auto KEY = &TutorialControllerTemplate::ID;
    static ConfigFieldList<TutorialControllerTemplate> Fields() {
        static const ConfigField<TutorialControllerTemplate> FIELDS[] = {
            {"ID", &TutorialControllerTemplate::ID},
            {"IsRepeatable", &TutorialControllerTemplate::IsRepeatable},
            {"TutorialID", &TutorialControllerTemplate::TutorialID},
            {"IsEnable", &TutorialControllerTemplate::IsEnable},
            {"IncompatibleID", &TutorialControllerTemplate::IncompatibleID},
        };
        return FIELDS;
    }
};
