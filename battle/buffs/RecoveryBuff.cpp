/*
 * Adds a fixed amount of health to the owner, capped at its maximum, and reports the new health
 * through a hook when that owner is the player.
 */
#include "battle/buffs/RecoveryBuff.h"

#include <algorithm>

#include "battle/buffs/BuffWorldHooks.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/PlayerModule.h"
#include "framework/config/BuffParamFormat.h"

void RecoveryBuff::ReadParams(BuffParams& params) {
    _amount = params.Ints[0];
}

void RecoveryBuff::Refresh() {
    BuffBase::Refresh();
    Active();
}

void RecoveryBuff::Active() {
    BattleObjectInfo* info = _buffOwner ? _buffOwner->PropertyInfo() : nullptr;
    if (!info)
        return;
    // At 90 of 100 health, an amount of 25 gives 100, not 115.
    const int health = std::min(info->HealthPoint() + _amount, info->MaxHealthPoint());
    info->SetHealthPoint(health);
    if (_buffOwner != PlayerModule::GetPlayerEntity())
        return;
    if (auto healed = BuffWorldHooks::Current().PlayerHealed)
        healed(health);
}
