#pragma once
#include <string>
#include <vector>

#include "battle/roles/DamageResult.h"
#include "battle/roles/EnumSideType.h"

namespace engine {
class Collider2D;
class Transform;
} // namespace engine

// Everything that owns skills: the player entity, enemies, bosses and tentacle legs.
class ISkillCaster {
public:
    virtual ~ISkillCaster() = default;

    // A hit this caster dealt has landed; the caster gives itself the record's CasterBuff.
    virtual void ReceiveDamageInfo(DamageResult damageResult) = 0;
    // A skill starts: play its animation.
    virtual void PlayAnimationBySkill(int animationId) = 0;
    // A skill whose animation resets to the default has ended.
    virtual void SkillAnimationComplete() = 0;
    // Used by collider-type damage windows.
    virtual engine::Collider2D* GetAttackCollider() = 0;
    // The muzzles of projectile-type damage windows.
    virtual const std::vector<engine::Transform*>& GetShootPoint() = 0;
    virtual EnumSideType GetSide() const = 0;
    // Sampled when a skill starts.
    virtual int GetAttackValue() const = 0;
    // Analytics ids of the caster and its wave; "Player" for the player.
    virtual std::string AttackerID() const = 0;
    virtual std::string AttackerWave() const = 0;
};
