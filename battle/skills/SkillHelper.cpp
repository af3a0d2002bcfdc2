/*
 * Resolves hits from collider to damage record. A skill's hit finds the role, filters it by side
 * and by the window's hit list, calculates the damage, adds the row's buff and is then delivered
 * to both caster and target. Explosions and self-destruction build their records apart from that
 * path, without the side filter or the hit list.
 */
#include "battle/skills/SkillHelper.h"

#include <algorithm>

#include "battle/animation/EffectHelper.h"
#include "battle/animation/EffectInfo.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/ISkillCaster.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillHooks.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "framework/config/BuffTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/SkillTemplate.h"

namespace {

// Values of a buff row's Target column. A buff with any value other than 1 or 2 is put on neither
// role.
enum class EnumBuffTargetType { Undefined = 0, Caster = 1, AttackedTarget = 2 };

// A missing role or missing property info reads as 0 health, so a caller that compares health must
// tell that case apart from a real 0.
int HealthOf(const BaseRole* role) {
    const BattleObjectInfo* info = role ? role->PropertyInfo() : nullptr;
    return info ? info->HealthPoint() : 0;
}

bool Contains(const std::vector<BaseRole*>& list, const BaseRole* role) {
    return std::find(list.begin(), list.end(), role) != list.end();
}

// The role a skill may hit: not of the caster's own side (a role of no side is hit by both),
// and not yet hit in this window.
BaseRole* HittableRole(const SkillBase& skill, engine::Collider2D* hitCollider,
                       const std::vector<BaseRole*>& hittedList) {
    BaseRole* role = SkillHelper::RoleOf(hitCollider);
    const ISkillCaster* caster = skill.GetSkillCaster();
    // Both SkillHitTarget overloads dereference the row, and Deliver the caster, without a check
    // of their own; they rely on this one.
    if (!role || !caster || !skill.GetSkillConfig())
        return nullptr;
    if (role->SideType() == caster->GetSide() || Contains(hittedList, role))
        return nullptr;
    return role;
}

// The skill's buff goes to the target or to the caster, as its row says.
void AddSkillBuff(const SkillTemplate& row, DamageResult& record) {
    const BuffTemplate* buff = row.Buff != 0 ? BuffConfig::GetDataByKey(row.Buff) : nullptr;
    if (!buff)
        return;
    if (buff->Target == static_cast<int>(EnumBuffTargetType::AttackedTarget))
        record.TargetBuff = buff->ID;
    else if (buff->Target == static_cast<int>(EnumBuffTargetType::Caster))
        record.CasterBuff = buff->ID;
}

// The role must have come through HittableRole. Adding it to the list is what makes a later
// collider of the same role miss in this window.
void Deliver(const SkillBase& skill, BaseRole* role, const DamageResult& record,
             std::vector<BaseRole*>& hittedList) {
    skill.GetSkillCaster()->ReceiveDamageInfo(record);
    role->GetDamage(record);
    hittedList.push_back(role);
}

} // namespace

// Climbs exactly one level, from the collider's object to its parent. A collider whose object has
// no parent belongs to no role and so cannot be hit.
BaseRole* SkillHelper::RoleOf(engine::Collider2D* hitCollider) {
    const engine::SceneObject* object = hitCollider ? hitCollider->GetSceneObject() : nullptr;
    const engine::SceneObject* parent = object ? object->Parent() : nullptr;
    return parent ? parent->GetComponent<BaseRole>() : nullptr;
}

DamageResult SkillHelper::DamageCalculate(const SkillBase& skillBase, BaseRole* target) {
    const int attack = skillBase.GetAttackValue();
    const SkillTemplate* row = skillBase.GetSkillConfig();
    const bool takesDamage = target && target->TakesSkillDamage();
    // Health equal to the attack counts as a kill: 30 against 30 does, 31 against 30 does not. The
    // property info is tested first because HealthOf would otherwise give 0 and report a kill.
    const bool killed = target && target->PropertyInfo() && HealthOf(target) <= attack;
    return DamageResult::SkillHit(skillBase.GetSkillCaster(), target, takesDamage ? attack : 0, killed, 0, 0,
                                  row ? row->ID : 0);
}

DamageResult SkillHelper::CastBuffToSelf(const SkillBase& skillBase) {
    const SkillTemplate* row = skillBase.GetSkillConfig();
    // Without a row, both the buff id and the skill id are 0.
    return DamageResult::SelfBuff(skillBase.GetSkillCaster(), row ? row->Buff : 0, row ? row->ID : 0);
}

void SkillHelper::SkillHitTarget(const SkillBase& skill, engine::Collider2D* hitCollider,
                                 std::vector<BaseRole*>& hittedList) {
    BaseRole* role = HittableRole(skill, hitCollider, hittedList);
    if (!role)
        return;
    const SkillTemplate& row = *skill.GetSkillConfig();
    DamageResult record = DamageCalculate(skill, role);
    // Effect and sound come before the attackable test, so a target that cannot be attacked still
    // shows the hit.
    if (row.HitEffect != 0)
        role->SetEffect(EffectInfo(row.HitEffect, 0));
    SkillHooks::PlaySound(row.HitSound);
    AddSkillBuff(row, record);
    // DamageCalculate does not ask whether the target is attackable, so damage and kill flag are
    // cleared here. The buff ids stay in the record, and the role still joins the hit list, so it
    // is not hit again in this window if it becomes attackable.
    if (!role->IsAttackable()) {
        record.Damage = 0;
        record.IsKilledAfterDamage = false;
    }
    Deliver(skill, role, record, hittedList);
}

void SkillHelper::SkillHitTarget(const SkillBase& skill, engine::Vector3 flyObjectPosition,
                                 engine::Collider2D* hitCollider, std::vector<BaseRole*>& hittedList,
                                 bool showResonse) {
    BaseRole* role = HittableRole(skill, hitCollider, hittedList);
    // Returns before the role joins the hit list, so a later call with the same list can still hit
    // it once it is attackable.
    if (!role || !role->IsAttackable())
        return;
    const SkillTemplate& row = *skill.GetSkillConfig();
    DamageResult record = DamageCalculate(skill, role);
    // The flag silences effect and sound only; buff and damage are delivered either way.
    if (showResonse) {
        EffectHelper::ShowEffect(row.HitEffect, flyObjectPosition);
        SkillHooks::PlaySound(row.HitSound);
    }
    AddSkillBuff(row, record);
    Deliver(skill, role, record, hittedList);
}

void SkillHelper::DamageByBuff(ISkillCaster* icaster, BaseRole* caster, int damage,
                               engine::Collider2D* hitCollider) {
    BaseRole* role = RoleOf(hitCollider);
    if (!role)
        return;
    // Roles other than the player skip this block and take the damage as passed in.
    if (role == PlayerModule::GetPlayerEntity()) {
        const BattleObjectInfo* casterInfo = caster ? caster->PropertyInfo() : nullptr;
        // Without the caster's info there is no BoomDistance to compare with, and the player takes
        // nothing.
        if (!casterInfo)
            return;
        const float distance = engine::Vector2::Distance(caster->GetHitPosition().XY(),
                                                         GameControlModule::PlayerCenterPosition());
        // The limit itself counts as near: with a BoomDistance of 2, a distance of 2 does nothing
        // and 2.5 costs the player 1.
        if (distance <= casterInfo->BoomDistance())
            return;
        damage = 1;
    }
    role->GetDamage(DamageResult::DeathExplosion(icaster, damage, HealthOf(role)));
}

// Only builds the record; delivering it is left to the caller. A null enemy gives an attack of 0,
// a null player a health of 0.
DamageResult SkillHelper::SelfDestructDamageCalculate(ISkillCaster* enemy, BaseRole* player) {
    return DamageResult::SelfDestruct(enemy, player, enemy ? enemy->GetAttackValue() : 0, HealthOf(player));
}
