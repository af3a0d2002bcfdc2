/*
 * Fires one volley: it looks up the skill's bullet and caster, walks the caster's muzzles, and for
 * each one chosen fills a launch record, lets SkillAim set the rotation and passes it to
 * SkillHooks.
 */
#include "battle/skills/SkillBulletShooter.h"

#include <vector>

#include "battle/control/GameControlModule.h"
#include "battle/roles/ISkillCaster.h"
#include "battle/skills/SkillAim.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillHooks.h"
#include "engine/core/Transform.h"
#include "framework/config/BulletTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/SkillTemplate.h"

void SkillBulletShooter::Fire(SkillBase& skill, EnumTargetType targetType) {
    const SkillTemplate* row = skill.GetSkillConfig();
    ISkillCaster* caster = skill.GetSkillCaster();
    const BulletTemplate* bullet = row ? BulletConfig::GetDataByKey(row->BulletID) : nullptr;
    if (!bullet || !caster)
        return;
    // Read once, so the whole volley is aimed under the same battle type.
    const EnumBattleType battleType = GameControlModule::CurrentBattleType();
    // Read again after each projectile: launching one may change the caster's muzzles.
    for (size_t i = 0; i < caster->GetShootPoint().size(); ++i) {
        // ShootPoint counts from 1 and the index from 0: a ShootPoint of 2 fires index 1 alone,
        // and 0 matches no muzzle.
        if (row->ShootPoint != ALL_MUZZLES && row->ShootPoint != static_cast<int>(i) + 1)
            continue;
        engine::Transform* muzzle = caster->GetShootPoint()[i];
        // An empty slot fires nothing but keeps its number, so the muzzles after it are not
        // renumbered.
        if (!muzzle)
            continue;
        BulletLaunch launch;
        launch.Skill = &skill;
        launch.Bullet = bullet;
        launch.Muzzle = muzzle;
        launch.MuzzleIndex = static_cast<int>(i);
        launch.Position = muzzle->Position();
        launch.HasRotation =
            SkillAim::ProjectileRotation(caster, targetType, battleType, *bullet, *muzzle, launch.Rotation);
        SkillHooks::Launch(launch);
    }
}
