/*
 * Hurts a living owner by a growing amount whenever the buff is applied again.
 */
#include "battle/buffs/EnhanceDamageBuff.h"

#include "battle/roles/BaseRole.h"

void EnhanceDamageBuff::Initialize(BaseRole* buffOwner) {
    BuffBase::Initialize(buffOwner);
    _accumulatedDamage = 0;
}

void EnhanceDamageBuff::Refresh() {
    BuffBase::Refresh();
    Active();
}

void EnhanceDamageBuff::Active() {
    if (OwnerIsDead())
        return;
    if (_accumulatedDamage > 0)
        _buffOwner->GetDamage(
            DamageResult::EscalatingDamage(_accumulatedDamage, _buffOwner->PropertyInfo()->HealthPoint()));
    // Still valid after a killing hit, as the container keeps removed buffs until its outermost
    // call returns.
    _accumulatedDamage += 2;
}
