#pragma once
#include "battle/roles/BaseRole.h"
#include "battle/roles/EnemyInfo.h"
#include "battle/roles/EnumMoveMethod.h"
#include "engine/core/CachedCast.h"
#include "engine/core/Vector.h"

class BaseSpawnPoint;
struct EnemyTemplate;

// Every enemy and boss of a battle: a role given its table row and its spawn point by the wave
// that spawned it, with two behaviour hooks the kinds fill in. The spawning module initialises,
// ticks and removes it; skills, projectiles and buffs reach it as a role.
class BaseEnemy : public BaseRole {
public:
    // The enemy's stats record; a boss keeps its own (PropertyInfo is then the boss's).
    // Asked several times a frame per enemy: the cast is remembered per record type.
    EnemyInfo* GetEnemyInfo() const { return engine::CachedCast<EnemyInfo>(PropertyInfo()); }

    void InitializeBySpawnPoint(BaseSpawnPoint* spawnPoint, const EnemyTemplate* enemyTemplate);
    bool IsInitialized() const { return _isInitialize; }
    const EnemyTemplate* GetEnemyTemplate() const { return _enemyTemplate; }
    // The row's MoveType.
    EnumMoveMethod GetMoveMethod() const;
    BaseSpawnPoint* SpawnPoint() const { return _spawnPoint; }
    void SetSpawnPoint(BaseSpawnPoint* spawnPoint) { _spawnPoint = spawnPoint; }

    virtual void AI() {}
    virtual void MoveToTarget(engine::Vector3 /*position*/) {}

    bool TakesSkillDamage() const override { return true; }

protected:
    BaseEnemy() = default;

    bool _isInitialize = false;
    const EnemyTemplate* _enemyTemplate = nullptr;

private:
    BaseSpawnPoint* _spawnPoint = nullptr;
};
