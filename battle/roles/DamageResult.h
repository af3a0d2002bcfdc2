#pragma once

class ISkillCaster;
class BaseRole;

// One hit, passed by value from its builder to the caster's ReceiveDamageInfo and the target's
// GetDamage. Its pointers are valid only while the hit is delivered.
struct DamageResult {
    ISkillCaster* SkillCaster = nullptr; // absent for damage-over-time buffs
    BaseRole* AttackTarget = nullptr;    // no builder fills it
    BaseRole* HitTarget = nullptr;
    bool IsHitted = false; // the record comes from a hit check
    int Damage = 0;
    bool IsKilledAfterDamage = false; // the builder's prediction that the hit kills
    int CasterBuff = 0;               // buff id the caster gives itself when the hit lands; 0 none
    int TargetBuff = 0;               // buff id the target receives; 0 none
    int SkillID = 0;

    // The kinds of record. The skill hit takes its damage and kill prediction from the hit
    // resolution, which knows the target's side and attackability; the others predict the kill
    // from the target's health.
    static DamageResult SkillHit(ISkillCaster* caster, BaseRole* target, int damage, bool isKilledAfterDamage,
                                 int casterBuff, int targetBuff, int skillID);
    static DamageResult SelfBuff(ISkillCaster* caster, int casterBuff, int skillID);
    static DamageResult SelfDestruct(ISkillCaster* enemy, BaseRole* player, int attack, int playerHealth);
    static DamageResult DeathExplosion(ISkillCaster* enemy, int damage, int targetHealth);
    static DamageResult DamageOverTime(int damage, int health);
    static DamageResult EscalatingDamage(int accumulatedDamage, int health);
};
