/*
 * Adds an attack distance and a move method to the common stats as plain stored values.
 */
#pragma once
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/EnumMoveMethod.h"

// Stats of an enemy or a boss.
class EnemyInfo : public BattleObjectInfo {
public:
    float AttackDistance() const { return _attackDistance; }
    void SetAttackDistance(float value) { _attackDistance = value; }
    // Separate from BaseEnemy::GetMoveMethod, which reads the table row and not this field.
    EnumMoveMethod MoveMethod() const { return _moveMethod; }
    void SetMoveMethod(EnumMoveMethod value) { _moveMethod = value; }

private:
    float _attackDistance = 0;
    EnumMoveMethod _moveMethod = EnumMoveMethod::Undefined;
};
