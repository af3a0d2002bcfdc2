/*
 * Ties an enemy to its spawn point and table row.
 */
#include "battle/roles/BaseEnemy.h"

#include "framework/config/EnemyTemplate.h"

void BaseEnemy::InitializeBySpawnPoint(BaseSpawnPoint* spawnPoint, const EnemyTemplate* enemyTemplate) {
    _spawnPoint = spawnPoint;
    _enemyTemplate = enemyTemplate;
    _isInitialize = true;
}

EnumMoveMethod BaseEnemy::GetMoveMethod() const {
    // Without a row, as before InitializeBySpawnPoint, the answer is Undefined.
    return _enemyTemplate ? static_cast<EnumMoveMethod>(_enemyTemplate->MoveType) : EnumMoveMethod::Undefined;
}
