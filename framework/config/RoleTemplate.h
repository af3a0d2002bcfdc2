/*
 * Holds one row as plain members and publishes a static list that pairs each column name with a
 * pointer to its member. Code that walks the list can handle a row without knowing its members.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// One playable role.
struct RoleTemplate {
    int ID = 0;
    std::string NameID;
    std::string DescribeID;
    std::string UISpine;
    std::string ShipUISpine;
    std::string FailedImage;
    std::string GameSpine;
    int Cost = 0;
    int ATK = 0;
    int Skill1 = 0;
    int Skill2 = 0;
    int AnimationIdle = 0;
    int AnimationHurt = 0;
    int AnimationVictory = 0;
    int AnimationFailed = 0;
    std::string RolePositonID;

    // The key is given as a member pointer, so its type, int here, comes with it.
    static constexpr auto KEY = &RoleTemplate::ID;
    static ConfigFieldList<RoleTemplate> Fields() {
        // Built once, on the first call, and alive until the program ends. A new member also needs
        // an entry here, or code using the list won't see it.
        static const ConfigField<RoleTemplate> FIELDS[] = {
            {"ID", &RoleTemplate::ID},
            {"NameID", &RoleTemplate::NameID},
            {"DescribeID", &RoleTemplate::DescribeID},
            {"UISpine", &RoleTemplate::UISpine},
            {"ShipUISpine", &RoleTemplate::ShipUISpine},
            {"FailedImage", &RoleTemplate::FailedImage},
            {"GameSpine", &RoleTemplate::GameSpine},
            {"Cost", &RoleTemplate::Cost},
            {"ATK", &RoleTemplate::ATK},
            {"Skill1", &RoleTemplate::Skill1},
            {"Skill2", &RoleTemplate::Skill2},
            {"AnimationIdle", &RoleTemplate::AnimationIdle},
            {"AnimationHurt", &RoleTemplate::AnimationHurt},
            {"AnimationVictory", &RoleTemplate::AnimationVictory},
            {"AnimationFailed", &RoleTemplate::AnimationFailed},
            {"RolePositonID", &RoleTemplate::RolePositonID},
        };
        return FIELDS;
    }
};
