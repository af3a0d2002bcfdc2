#include "enemies/bosses/burningwind/BurningWind.h"

#include "battle/animation/AnimationController.h"
#include "battle/buffs/BuffContainer.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/skills/SkillBase.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonSkin.h"
#include "engine/core/Transform.h"
#include "framework/config/EnemyTemplate.h"

namespace {
constexpr const char* DAMAGED_SKIN = "Damaged";
}

void BurningWind::Initialize() {
    BossBase::Initialize();
    SpawnEnemyModule::SetCurrentBoss(this);
    // No speed: it holds its place. No idle at start: the skeleton's own default plays.
    InitializeBossPattern(SKILL_FIELDS, false, false);
}

void BurningWind::AfterSkills() {
    UseWhenAvailable(SKILL_ALWAYS);
    const float ratio = GetHealthPointRatio();
    UseWhenAvailable(ratio >= HALF_RATIO ? SKILL_HEALTHY : SKILL_HURT);
    if (ratio <= DESPERATE_RATIO)
        UseWhenAvailable(SKILL_DESPERATE);
}

void BurningWind::UseWhenAvailable(int index) {
    SkillBase* skill = SkillAt(static_cast<size_t>(index));
    if (skill && skill->IsSkillAvailable())
        skill->UseSkill();
}

void BurningWind::GetDamage(DamageResult damageResult) {
    BaseEnemy::GetDamage(damageResult);
    if (IsDead())
        return;
    AddOnBuff(damageResult.TargetBuff); // the role default: it takes no buffs from hits
    BattleObjectInfo* info = PropertyInfo();
    info->SetHealthPoint(info->HealthPoint() - damageResult.Damage);
    if (GetHealthPointRatio() < HALF_RATIO)
        ShowDamagedSkin();
    ReportHealth();
    // It burns out in its death scene: no die animation of its own.
    const EnemyTemplate* row = GetEnemyTemplate();
    if (row && info->HealthPoint() > 0)
        PlayAnimation(row->AnimationHurt);
    if (IsDead())
        StartDeath();
}

// The second half of the fight shows in its flames.
void BurningWind::ShowDamagedSkin() {
    const EnemyTemplate* row = GetEnemyTemplate();
    engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    if (!row || !row->DamageSkin || !skeleton || !skeleton->Valid())
        return;
    engine::Skeleton* pose = skeleton->GetSkeleton();
    if (pose->Skin() == nullptr || pose->Skin()->Name() != DAMAGED_SKIN)
        pose->SetSkin(DAMAGED_SKIN);
}

engine::Vector3 BurningWind::GetHitPosition() const {
    return _hitCollider ? _hitCollider->Position() : GetTransform().Position();
}

void BurningWind::SkillAnimationComplete() {
    if (const EnemyTemplate* row = GetEnemyTemplate())
        PlayAnimation(row->AnimationIdle);
}
