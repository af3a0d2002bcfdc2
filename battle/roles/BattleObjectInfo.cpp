/*
 * Works out a role's speed with its buffs applied.
 */
#include "battle/roles/BattleObjectInfo.h"

#include <algorithm>

float BattleObjectInfo::RealMoveSpeed() const {
    // Base 4, ratio -0.5 and add-on 1 give 3.
    return std::max(0.0f, (1 + _moveSpeedChangeRatio) * _moveSpeed + _moveSpeedAddOn);
}
