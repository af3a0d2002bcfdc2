/*
 * Drops a leg's hit unless its attacker id equals the id read from the template, and hands every
 * other hit, including one without a caster, to NormalEnemy.
 */
#include "enemies/normal/TutorialEnemy.h"

#include "battle/roles/PlayerModule.h"
#include "engine/core/FieldReader.h"

void TutorialEnemy::ReadFields(const engine::FieldReader& fields) {
    fields.Read("AllowKilledID", AllowKilledID);
}

void TutorialEnemy::GetDamage(DamageResult damageResult) {
    ISkillCaster* caster = damageResult.SkillCaster;
    // A leg is a player-side caster other than the craft itself.
    const bool fromLeg = caster && caster->GetSide() == EnumSideType::Player &&
                         dynamic_cast<BaseRole*>(caster) != PlayerModule::GetPlayerEntity();
    if (fromLeg && caster->AttackerID() != AllowKilledID)
        return;
    NormalEnemy::GetDamage(damageResult);
}
