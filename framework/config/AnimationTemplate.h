/*
 * Holds one animation row as plain typed members and pairs each column name with the member it
 * fills. A new member becomes a column only through an entry in Fields, and KEY names ID as the
 * key.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// One skeletal animation clip with timed effect and sound cues.
struct AnimationTemplate {
    int ID = 0;
    int Track = 0;
    std::string AnimationName;
    float Duration = 0;
    bool IsResetDefault = false;
    bool IsLoop = false;
    // ID of the row that follows; 0 ends the chain in AnimationRowCheck.
    int NextAnimation = 0;
    std::string Effect;
    // Needs as many items as Effect: two effects take two times.
    std::string EffectTime;
    std::string Sound;
    std::string SoundTime;

    static constexpr auto KEY = &AnimationTemplate::ID;
    static ConfigFieldList<AnimationTemplate> Fields() {
        static const ConfigField<AnimationTemplate> FIELDS[] = {
            {"ID", &AnimationTemplate::ID},
            {"Track", &AnimationTemplate::Track},
            {"AnimationName", &AnimationTemplate::AnimationName},
            {"Duration", &AnimationTemplate::Duration},
            {"IsResetDefault", &AnimationTemplate::IsResetDefault},
            {"IsLoop", &AnimationTemplate::IsLoop},
            {"NextAnimation", &AnimationTemplate::NextAnimation},
            {"Effect", &AnimationTemplate::Effect},
            {"EffectTime", &AnimationTemplate::EffectTime},
            {"Sound", &AnimationTemplate::Sound},
            {"SoundTime", &AnimationTemplate::SoundTime},
        };
        return FIELDS;
    }
};
