#include "battle/buffs/DamageBuff.h"

#include "battle/roles/BaseRole.h"
#include "framework/config/BuffParamFormat.h"

void DamageBuff::ReadParams(BuffParams& params) {
    _periodMs = params.Ints[0];
    _damage = params.Ints[1];
}

void DamageBuff::Initialize(BaseRole* buffOwner) {
    BuffBase::Initialize(buffOwner);
    _period = static_cast<float>(_periodMs) / 1000.0f;
}

void DamageBuff::Refresh() {
    BuffBase::Refresh();
    _timer = 0;
}

void DamageBuff::UpdateByModule() {
    BuffBase::UpdateByModule();
    if (OwnerIsDead())
        return;
    _timer += FrameTime();
    if (_timer + TIME_EPSILON < _period)
        return;
    _timer = 0;
    // The hit may kill the owner and end this buff; nothing of it is read afterwards.
    _buffOwner->GetDamage(DamageResult::DamageOverTime(_damage, _buffOwner->PropertyInfo()->HealthPoint()));
}
