/*
 * Holds one projectile row as plain values, keyed by ID, and lists which column name fills which
 * member.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// One projectile kind.
struct BulletTemplate {
    int ID = 0;
    std::string AssetAddress;
    int MoveType = 0;
    int MoveTypeActiveTime = 0;
    std::string MoveTypeParam;
    float MoveSpeed = 0;
    float Range = 0;
    int HitLimit = 0;
    int FocusEffet = 0;

    static constexpr auto KEY = &BulletTemplate::ID;
    static ConfigFieldList<BulletTemplate> Fields() {
        // File members are matched to these strings with letter case ignored, so the spelling must
        // agree with the data; loading skips a name it does not find, and the member keeps its
        // default.
        static const ConfigField<BulletTemplate> FIELDS[] = {
            {"ID", &BulletTemplate::ID},
            {"AssetAddress", &BulletTemplate::AssetAddress},
            {"MoveType", &BulletTemplate::MoveType},
            {"MoveTypeActiveTime", &BulletTemplate::MoveTypeActiveTime},
            {"MoveTypeParam", &BulletTemplate::MoveTypeParam},
            {"MoveSpeed", &BulletTemplate::MoveSpeed},
            {"Range", &BulletTemplate::Range},
            {"HitLimit", &BulletTemplate::HitLimit},
            {"FocusEffet", &BulletTemplate::FocusEffet},
        };
        return FIELDS;
    }
};
