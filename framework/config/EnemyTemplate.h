/*
 * Holds one enemy row and the list that pairs each table field name with the member it fills. A
 * new field needs both a member with a default and an entry in that list, or the list does not
 * mention it.
 */
#pragma once
#include <string>

#include "framework/config/ConfigField.h"

// One enemy or boss kind.
struct EnemyTemplate {
    int ID = 0;
    // Text, unlike the row's own ID, which is a whole number.
    std::string NameID;
    int EnemyType = 0;
    int MoveType = 0;
    int HP = 0;
    int ATK = 0;
    // Takes fractions, while HP and ATK hold whole numbers.
    float SPD = 0;
    // The skill slots are separate members rather than an array, so each has its own field name; a
    // slot starts at 0.
    int Skill = 0;
    int Skill2 = 0;
    int Skill3 = 0;
    int Skill4 = 0;
    int Skill5 = 0;
    std::string Address;
    bool DamageSkin = false;
    int EntranceCutScene = 0;
    int DeathCutScene = 0;
    // The animation members hold whole numbers, not animation names.
    int AnimationEntrance = 0;
    int AnimationIdle = 0;
    int AnimationMove = 0;
    int AnimationHurt = 0;
    int AnimationDie = 0;
    int AnimationExtra = 0;
    float Distance = 0;
    int Buff = 0;
    int DeathBuff = 0;
    int DeathEffect = 0;
    int DeathSound = 0;
    float BoomDistance = 0;
    // The list below uses this same spelling as the field name, so it has to agree with the
    // table's data.
    std::string SibingID;

    // A pointer to the member rather than a value, so generic table code can read the key from a
    // row; its type also makes the key an int.
    static constexpr auto KEY = &EnemyTemplate::ID;
    static ConfigFieldList<EnemyTemplate> Fields() {
        static const ConfigField<EnemyTemplate> FIELDS[] = {
            {"ID", &EnemyTemplate::ID},
            {"NameID", &EnemyTemplate::NameID},
            {"EnemyType", &EnemyTemplate::EnemyType},
            {"MoveType", &EnemyTemplate::MoveType},
            {"HP", &EnemyTemplate::HP},
            {"ATK", &EnemyTemplate::ATK},
            {"SPD", &EnemyTemplate::SPD},
            {"Skill", &EnemyTemplate::Skill},
            {"Skill2", &EnemyTemplate::Skill2},
            {"Skill3", &EnemyTemplate::Skill3},
            {"Skill4", &EnemyTemplate::Skill4},
            {"Skill5", &EnemyTemplate::Skill5},
            {"Address", &EnemyTemplate::Address},
            {"DamageSkin", &EnemyTemplate::DamageSkin},
            {"EntranceCutScene", &EnemyTemplate::EntranceCutScene},
            {"DeathCutScene", &EnemyTemplate::DeathCutScene},
            {"AnimationEntrance", &EnemyTemplate::AnimationEntrance},
            {"AnimationIdle", &EnemyTemplate::AnimationIdle},
            {"AnimationMove", &EnemyTemplate::AnimationMove},
            {"AnimationHurt", &EnemyTemplate::AnimationHurt},
            {"AnimationDie", &EnemyTemplate::AnimationDie},
            {"AnimationExtra", &EnemyTemplate::AnimationExtra},
            {"Distance", &EnemyTemplate::Distance},
            {"Buff", &EnemyTemplate::Buff},
            {"DeathBuff", &EnemyTemplate::DeathBuff},
            {"DeathEffect", &EnemyTemplate::DeathEffect},
            {"DeathSound", &EnemyTemplate::DeathSound},
            {"BoomDistance", &EnemyTemplate::BoomDistance},
            {"SibingID", &EnemyTemplate::SibingID},
        };
        return FIELDS;
    }
};
