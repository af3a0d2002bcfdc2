/*
 * Holds one row as plain values and lists its members by JSON name, so ConfigTable can fill, read
 * and index rows without code for this type. ConfigTable resets its pending row to the defaults
 * given here before each new row, so nothing carries over from the row before.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// One camera track of a battle cut-scene.
struct CameraScriptTemplate {
    int ID = 0;
    int StartTime = 0;
    int Duration = 0;
    bool IsShake = false;
    int ShakeDelay = 0;
    int ShakeDuration = 0;
    std::string ShakeParam;
    bool IsMove = false;
    int MoveDelay = 0;
    std::string MoveFromPosition;
    std::string MoveToPosition;
    int MoveDuration = 0;
    bool IsChangeCameraSize = false;
    float CameraSize = 0;
    int CameraSizeDelay = 0;
    int CameraDuration = 0;

    // The int type of this member makes ConfigTable take int keys, so HasTextKey is false for this
    // table.
    static constexpr auto KEY = &CameraScriptTemplate::ID;
    static ConfigFieldList<CameraScriptTemplate> Fields() {
        // Static because the returned span only points at the array; a local one would be gone on
        // return. A field's position here is the index that FieldNameAt and ValueAt take.
        static const ConfigField<CameraScriptTemplate> FIELDS[] = {
            {"ID", &CameraScriptTemplate::ID},
            {"StartTime", &CameraScriptTemplate::StartTime},
            {"Duration", &CameraScriptTemplate::Duration},
            {"IsShake", &CameraScriptTemplate::IsShake},
            {"ShakeDelay", &CameraScriptTemplate::ShakeDelay},
            {"ShakeDuration", &CameraScriptTemplate::ShakeDuration},
            {"ShakeParam", &CameraScriptTemplate::ShakeParam},
            {"IsMove", &CameraScriptTemplate::IsMove},
            {"MoveDelay", &CameraScriptTemplate::MoveDelay},
            {"MoveFromPosition", &CameraScriptTemplate::MoveFromPosition},
            {"MoveToPosition", &CameraScriptTemplate::MoveToPosition},
            {"MoveDuration", &CameraScriptTemplate::MoveDuration},
            {"IsChangeCameraSize", &CameraScriptTemplate::IsChangeCameraSize},
            {"CameraSize", &CameraScriptTemplate::CameraSize},
            {"CameraSizeDelay", &CameraScriptTemplate::CameraSizeDelay},
            {"CameraDuration", &CameraScriptTemplate::CameraDuration},
        };
        return FIELDS;
    }
};
