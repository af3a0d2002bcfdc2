/*
 * Carries the columns of one skill and lists them by name for generic access. SkillRowCheck reads
 * several of them by these same names, and a column it cannot find counts as 0 or false, so a
 * renamed entry must be renamed there too.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// One skill with its damage window.
struct SkillTemplate {
    int ID = 0;
    std::string NameID;
    std::string Icon;
    std::string DescribeID;
    float Distance = 0;
    int MoveMode = 0;
    int AnimationID = 0;
    // In milliseconds and not negative, like Duration, CoolDown and the DamageCheck times.
    int InitialCD = 0;
    int Duration = 0;
    int CoolDown = 0;
    int HitEffect = 0;
    int HitSound = 0;
    int BulletID = 0;
    // -1 stands for every muzzle, otherwise the number counts from 1.
    int ShootPoint = 0;
    // Decides which other columns matter: 2 and 4 need BulletID and ShootPoint, 3 needs Buff, 0
    // has no window.
    int DamageCheckType = 0;
    int DamageCheckStart = 0;
    int DamageCheckDuration = 0;
    int Buff = 0;
    // Must be set exactly when DamageCheckRepeatCount is above 0.
    bool IsRepeatCheck = false;
    // Pause from one window's close to the next one's opening; 0 without repeats.
    int DamageCheckRepeatBreak = 0;
    // Excludes the first window, so 2 means three windows.
    int DamageCheckRepeatCount = 0;

    static constexpr auto KEY = &SkillTemplate::ID;
    static ConfigFieldList<SkillTemplate> Fields() {
        static const ConfigField<SkillTemplate> FIELDS[] = {
            {"ID", &SkillTemplate::ID},
            {"NameID", &SkillTemplate::NameID},
            {"Icon", &SkillTemplate::Icon},
            {"DescribeID", &SkillTemplate::DescribeID},
            {"Distance", &SkillTemplate::Distance},
            {"MoveMode", &SkillTemplate::MoveMode},
            {"AnimationID", &SkillTemplate::AnimationID},
            {"InitialCD", &SkillTemplate::InitialCD},
            {"Duration", &SkillTemplate::Duration},
            {"CoolDown", &SkillTemplate::CoolDown},
            {"HitEffect", &SkillTemplate::HitEffect},
            {"HitSound", &SkillTemplate::HitSound},
            {"BulletID", &SkillTemplate::BulletID},
            {"ShootPoint", &SkillTemplate::ShootPoint},
            {"DamageCheckType", &SkillTemplate::DamageCheckType},
            {"DamageCheckStart", &SkillTemplate::DamageCheckStart},
            {"DamageCheckDuration", &SkillTemplate::DamageCheckDuration},
            {"Buff", &SkillTemplate::Buff},
            {"IsRepeatCheck", &SkillTemplate::IsRepeatCheck},
            {"DamageCheckRepeatBreak", &SkillTemplate::DamageCheckRepeatBreak},
            {"DamageCheckRepeatCount", &SkillTemplate::DamageCheckRepeatCount},
        };
        return FIELDS;
    }
};
