#pragma once
#include "battle/skills/EnumTargetType.h"

class SkillBase;

// A projectile window's one action: a projectile of the skill's bullet from every muzzle the row
// names (ShootPoint -1: all, n: the n-th from 1), aimed by SkillAim and handed to the projectile
// module. Without a bullet row or muzzles nothing is fired.
class SkillBulletShooter {
public:
    static constexpr int ALL_MUZZLES = -1;

    static void Fire(SkillBase& skill, EnumTargetType targetType);
};
