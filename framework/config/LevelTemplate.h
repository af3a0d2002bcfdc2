/*
 * Holds one level row and the list that pairs each table field name with the member it fills.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// One level; the last digit of the id is the level within its chapter.
struct LevelTemplate {
    int ID = 0;
    std::string TipsTemplateID;
    // Text that starts empty, while the cut-scene ids below are whole numbers that start at 0.
    std::string UnlockWeaponID;
    int InGameGuide = 0;
    int CutSceneID = 0;
    int GECutSceneID = 0;
    float FinishPointPosition = 0;
    int EndWaveTips = 0;
    int LevelBGM = 0;

    static constexpr auto KEY = &LevelTemplate::ID;
    // The array is static, so it is set up once and lives to the end of the program; a list that
    // refers to it stays valid.
    static ConfigFieldList<LevelTemplate> Fields() {
        static const ConfigField<LevelTemplate> FIELDS[] = {
            {"ID", &LevelTemplate::ID},
            {"TipsTemplateID", &LevelTemplate::TipsTemplateID},
            {"UnlockWeaponID", &LevelTemplate::UnlockWeaponID},
            {"InGameGuide", &LevelTemplate::InGameGuide},
            {"CutSceneID", &LevelTemplate::CutSceneID},
            {"GECutSceneID", &LevelTemplate::GECutSceneID},
            {"FinishPointPosition", &LevelTemplate::FinishPointPosition},
            {"EndWaveTips", &LevelTemplate::EndWaveTips},
            {"LevelBGM", &LevelTemplate::LevelBGM},
        };
        return FIELDS;
    }
};
