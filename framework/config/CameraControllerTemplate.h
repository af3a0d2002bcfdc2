/*
 * Holds one cut-scene row as plain values, keyed by ID, and lists which column name fills which
 * member.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// One battle cut-scene: its camera and performance tracks.
struct CameraControllerTemplate {
    int ID = 0;
    int Duration = 0;
    std::string ImportCameraScript;
    std::string ImportPeformanceScript;

    static constexpr auto KEY = &CameraControllerTemplate::ID;
    static ConfigFieldList<CameraControllerTemplate> Fields() {
        // The strings must match the data's column names, letter case aside; renaming a member
        // alone does not change what is loaded.
        static const ConfigField<CameraControllerTemplate> FIELDS[] = {
            {"ID", &CameraControllerTemplate::ID},
            {"Duration", &CameraControllerTemplate::Duration},
            {"ImportCameraScript", &CameraControllerTemplate::ImportCameraScript},
            {"ImportPeformanceScript", &CameraControllerTemplate::ImportPeformanceScript},
        };
        return FIELDS;
    }
};
