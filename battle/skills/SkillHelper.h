#pragma once
#include <memory>
#include <vector>

#include "battle/roles/DamageResult.h"
#include "engine/core/Vector.h"

class BaseRole;
class BuffBase;
class ISkillCaster;
class SkillBase;
namespace engine {
class Collider2D;
}

// Turns buff ids into buffs, loads ahead what skills and buffs will need, and resolves hits:
// builds the hit records and delivers them, always the caster's ReceiveDamageInfo first and
// then the target's GetDamage.
class SkillHelper {
public:
    // Empty for no row or a kind without a class.
    static std::unique_ptr<BuffBase> GenerateBuff(int buffID);

    // Registers with the asset loader everything the skill (or buff) needs, following the ids
    // it names to other buffs and enemies. Each id is followed once per preload, so rows that
    // name each other end. Ids of 0 and ids without a row are skipped.
    static void PreloadResource(int skillId);
    static void PreloadBuffResource(int buffID);

    static DamageResult DamageCalculate(const SkillBase& skillBase, BaseRole* target);
    static DamageResult CastBuffToSelf(const SkillBase& skillBase);
    // A collider window's hit. A target that is not attackable is told of the hit with no
    // damage; each target once per window (hittedList).
    static void SkillHitTarget(const SkillBase& skill, engine::Collider2D* hitCollider,
                               std::vector<BaseRole*>& hittedList);
    // A projectile's hit at its position. A target that is not attackable is not hit at all.
    static void SkillHitTarget(const SkillBase& skill, engine::Vector3 flyObjectPosition,
                               engine::Collider2D* hitCollider, std::vector<BaseRole*>& hittedList,
                               bool showResonse);
    // A dying enemy's explosion reaching a collider. The player takes 1, and only from an
    // explosion farther than the enemy's BoomDistance: nearer than that the enemy rammed the
    // player, and the ram's own hit is the player's only one.
    static void DamageByBuff(ISkillCaster* icaster, BaseRole* caster, int damage,
                             engine::Collider2D* hitCollider);
    static DamageResult SelfDestructDamageCalculate(ISkillCaster* enemy, BaseRole* player);

    // The role a hit collider belongs to: the BaseRole on its parent.
    static BaseRole* RoleOf(engine::Collider2D* hitCollider);
};
