/*
 * Builds the kinds of hit record. Each builder starts from a default record and fills only what
 * its kind knows, so a field left out keeps its null, false or 0.
 */
#include "battle/roles/DamageResult.h"

DamageResult DamageResult::SkillHit(ISkillCaster* caster, BaseRole* target, int damage,
                                    bool isKilledAfterDamage, int casterBuff, int targetBuff, int skillID) {
    DamageResult r;
    r.SkillCaster = caster;
    r.HitTarget = target;
    r.IsHitted = true;
    r.Damage = damage;
    r.IsKilledAfterDamage = isKilledAfterDamage;
    r.CasterBuff = casterBuff;
    r.TargetBuff = targetBuff;
    r.SkillID = skillID;
    return r;
}

// Names no target and leaves Damage at 0 and IsHitted false: only the caster's buff travels.
DamageResult DamageResult::SelfBuff(ISkillCaster* caster, int casterBuff, int skillID) {
    DamageResult r;
    r.SkillCaster = caster;
    r.CasterBuff = casterBuff;
    r.SkillID = skillID;
    return r;
}

DamageResult DamageResult::SelfDestruct(ISkillCaster* enemy, BaseRole* player, int attack, int playerHealth) {
    DamageResult r;
    r.SkillCaster = enemy;
    r.HitTarget = player;
    r.Damage = attack;
    // Damage equal to the health counts as a kill: attack 5 against health 5 gives true.
    r.IsKilledAfterDamage = attack >= playerHealth;
    return r;
}

DamageResult DamageResult::DeathExplosion(ISkillCaster* enemy, int damage, int targetHealth) {
    DamageResult r;
    r.SkillCaster = enemy;
    r.Damage = damage;
    r.IsKilledAfterDamage = damage >= targetHealth;
    return r;
}

// SkillCaster stays null, so a receiver must test it before use.
DamageResult DamageResult::DamageOverTime(int damage, int health) {
    DamageResult r;
    r.IsHitted = true;
    r.Damage = damage;
    r.IsKilledAfterDamage = damage >= health;
    return r;
}

// With health 10, an accumulated 8 already predicts the kill, while 7 does not.
DamageResult DamageResult::EscalatingDamage(int accumulatedDamage, int health) {
    DamageResult r;
    r.Damage = accumulatedDamage;
    // The prediction runs two health ahead of the damage.
    r.IsKilledAfterDamage = accumulatedDamage + 2 >= health;
    return r;
}
