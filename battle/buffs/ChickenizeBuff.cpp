/*
 * Asks the SpawnChickenized hook for a chicken in place of a normal enemy, choosing between two
 * enemy ids by the owner's movement and height.
 */
#include "battle/buffs/ChickenizeBuff.h"

#include "battle/buffs/BuffWorldHooks.h"
#include "battle/buffs/IBuffTarget.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/EnemyInfo.h"
#include "engine/core/Transform.h"
#include "framework/config/BuffParamFormat.h"

void ChickenizeBuff::ReadParams(BuffParams& params) {
    _enemyID = params.Ints[0];
    _groundEnemyID = params.Ints[1];
}

void ChickenizeBuff::Refresh() {
    BuffBase::Refresh();
    const IBuffTarget* target = OwnerTarget();
    if (!_isTransformed && target && target->BuffTargetKind() == EnumBuffTargetKind::NormalEnemy)
        Active();
}

void ChickenizeBuff::Active() {
    // Set before the spawn, so a refresh arriving during it or later brings no second chicken.
    _isTransformed = true;
    if (!_buffOwner)
        return;
    const auto* info = dynamic_cast<const EnemyInfo*>(_buffOwner->PropertyInfo());
    // An OnlyX walker at y = -2.5 gets _groundEnemyID, at y = -1 _enemyID; an owner without
    // EnemyInfo also gets _enemyID.
    const bool onGround = info && info->MoveMethod() == EnumMoveMethod::OnlyX &&
                          _buffOwner->GetTransform().Position().y <= GROUND_HEIGHT;
    if (auto spawn = BuffWorldHooks::Current().SpawnChickenized)
        spawn(onGround ? _groundEnemyID : _enemyID, _buffOwner);
}
