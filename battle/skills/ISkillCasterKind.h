#pragma once

// How a caster's projectiles are aimed: the player at the nearest enemy, enemies and bosses at
// the player; everything else (legs, group enemies) along its muzzles.
enum class EnumCasterKind { Undefined = 0, Player = 1, NormalEnemy = 2, Boss = 3 };

// Implemented beside ISkillCaster by the casters that aim; a caster without it shoots along its
// muzzles.
class ISkillCasterKind {
public:
    virtual ~ISkillCasterKind() = default;
    virtual EnumCasterKind CasterKind() const = 0;
};
