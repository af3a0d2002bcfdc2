/*
 * Keeps the data of one weapon row in plain members, with a static list that links each column
 * name to its member. The struct has no logic of its own; what the values mean is up to the code
 * that reads them.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// One weapon (tentacle leg).
struct TentacleTemplate {
    // Numbers start at 0 and texts empty, so a column that is never filled leaves a defined value.
    int ID = 0;
    std::string NameID;
    std::string AssetAddress;
    int Attack = 0;
    int PassiveBuff = 0;
    int AnimationIdle = 0;
    int ActiveWay = 0;
    int SkillID1 = 0;
    int UnlockWay = 0;
    int UnlockCost = 0;
    int BuyCost = 0;
    int UnlockMore = 0;
    int MoreCost = 0;
    std::string UISprite;
    std::string UISpine;
    std::string Describe;

    static constexpr auto KEY = &TentacleTemplate::ID;
    static ConfigFieldList<TentacleTemplate> Fields() {
        // One array can mix int and text columns because each entry takes a pointer to either kind
        // of member. The order follows the members above, which makes a forgotten entry easier to
        // spot.
        static const ConfigField<TentacleTemplate> FIELDS[] = {
            {"ID", &TentacleTemplate::ID},
            {"NameID", &TentacleTemplate::NameID},
            {"AssetAddress", &TentacleTemplate::AssetAddress},
            {"Attack", &TentacleTemplate::Attack},
            {"PassiveBuff", &TentacleTemplate::PassiveBuff},
            {"AnimationIdle", &TentacleTemplate::AnimationIdle},
            {"ActiveWay", &TentacleTemplate::ActiveWay},
            {"SkillID1", &TentacleTemplate::SkillID1},
            {"UnlockWay", &TentacleTemplate::UnlockWay},
            {"UnlockCost", &TentacleTemplate::UnlockCost},
            {"BuyCost", &TentacleTemplate::BuyCost},
            {"UnlockMore", &TentacleTemplate::UnlockMore},
            {"MoreCost", &TentacleTemplate::MoreCost},
            {"UISprite", &TentacleTemplate::UISprite},
            {"UISpine", &TentacleTemplate::UISpine},
            {"Describe", &TentacleTemplate::Describe},
        };
        return FIELDS;
    }
};
