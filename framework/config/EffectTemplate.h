/*
 * Holds one effect row and the list that pairs each table field name with the member it fills.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// One visual effect.
struct EffectTemplate {
    std::string AssetAddress;
    int Duration = 0;
    std::string FollowBoneName;
    // The spelling is also the field name in the list below; the string and the member are
    // separate, so renaming one leaves the other.
    int HierachyType = 0;
    int ID = 0;
    // Kept as text, unlike the single number of RotationOffset.
    std::string PositionOffset;
    float RotationOffset = 0;

    static constexpr auto KEY = &EffectTemplate::ID;
    static ConfigFieldList<EffectTemplate> Fields() {
        static const ConfigField<EffectTemplate> FIELDS[] = {
            {"AssetAddress", &EffectTemplate::AssetAddress},
            {"Duration", &EffectTemplate::Duration},
            {"FollowBoneName", &EffectTemplate::FollowBoneName},
            {"HierachyType", &EffectTemplate::HierachyType},
            {"ID", &EffectTemplate::ID},
            {"PositionOffset", &EffectTemplate::PositionOffset},
            {"RotationOffset", &EffectTemplate::RotationOffset},
        };
        return FIELDS;
    }
};
