#pragma once

class ISkillCaster;

// The kinds of role that some buffs treat apart; a chickenized enemy is also a normal enemy.
enum class EnumBuffTargetKind {
    Undefined = 0,
    NormalEnemy = 1,
    ChickenizedEnemy = 2,
    Boss = 3,
};

// What the buffs may do to a role beyond its stats. Enemies and bosses give one through
// BaseRole::GetBuffTarget; a role without one (the player) is none of these kinds.
class IBuffTarget {
public:
    virtual ~IBuffTarget() = default;

    virtual EnumBuffTargetKind BuffTargetKind() const = 0;
    // Fades the role; 1 is opaque.
    virtual void SetAlpha(float alpha) = 0;
    // The role as the caster of the hits its buffs deal (the explosion at its death); may be null.
    virtual ISkillCaster* BuffCaster() = 0;

    bool IsNormalEnemy() const {
        const EnumBuffTargetKind kind = BuffTargetKind();
        return kind == EnumBuffTargetKind::NormalEnemy || kind == EnumBuffTargetKind::ChickenizedEnemy;
    }
};
