/*
 * Turns a spawn record into an enemy in the battle. ReadData queues the enemy's assets, so it has
 * to run well before Spawn, which creates the enemy, initializes it and passes it to the spawning
 * module. The spawned flag limits the point to one spawn per start of its wave, while the spawn
 * index counts successful spawns across restarts.
 */
#include "battle/world/BaseSpawnPoint.h"

#include "battle/control/GameControlModule.h"
#include "battle/control/levelfile/SpawnPointData.h"
#include "battle/roles/BaseEnemy.h"
#include "battle/world/BaseWave.h"
#include "battle/world/SpawnEnemyHelper.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/core/LogModule.h"

void BaseSpawnPoint::ReadData(const SpawnPointData& data) {
    _guid = data.spawnGuid;
    engine::Transform& transform = GetTransform();
    // Position is in world space, but scale and rotation are local. ToData reads the same mix, so
    // a record survives reading and writing only if both stay alike.
    transform.SetPosition(data.transform.position);
    transform.SetLocalScale(data.transform.scale);
    transform.SetLocalEulerAngles(data.transform.eulerAngles);
    EnemyID = data.spawnEnemyId;
    SpawnDelay = data.spawnDelay;
    LootProperties.clear();
    LootProperties.reserve(data.loot.size());
    for (const LootPropertyData& loot : data.loot)
        LootProperties.push_back({static_cast<EnumLoot>(loot.lootDefine), loot.lootAmount});
    _spawnIndex = 0;
    _isSpawned = false;
    SpawnEnemyHelper::RegisterToLoad(EnemyID);
}

SpawnPointData BaseSpawnPoint::ToData() const {
    SpawnPointData data;
    data.spawnGuid = _guid;
    const engine::Transform& transform = GetTransform();
    data.transform.position = transform.Position();
    data.transform.scale = transform.LocalScale();
    data.transform.eulerAngles = transform.LocalEulerAngles();
    data.spawnEnemyId = EnemyID;
    data.spawnDelay = SpawnDelay;
    for (const LootProperty& loot : LootProperties)
        data.loot.push_back({static_cast<int>(loot.LootDefine), loot.LootAmount});
    return data;
}

void BaseSpawnPoint::Spawn() {
    // Marked before the enemy is made, so a failure is reported once; otherwise the wave would
    // find the point due again on its next update.
    _isSpawned = true;
    BaseEnemy* enemy = SpawnEnemyHelper::CreateEnemy(EnemyID, "Spawn point " + _guid);
    if (!enemy) {
        // Nothing to fight here: the wave must not wait for it.
        SpawnEnemyModule::SpawnFailed(this);
        return;
    }
    engine::SceneObject* object = enemy->GetSceneObject();
    const engine::Vector3 at = GetTransform().Position();
    // Lower enemies stand in front.
    object->GetTransform().SetPosition({at.x, at.y, at.y / 10});
    // The enemy is initialized before the module receives it, so the module is handed one that
    // already knows its spawn point.
    enemy->InitializeBySpawnPoint(this, enemy->GetEnemyTemplate());
    if (_isBackUp)
        SpawnEnemyModule::SpawnBackUpWaveEnemy(enemy);
    else
        SpawnEnemyModule::SpawnStandardWaveEnemy(enemy);
    // Raised last, so GetGuid still ends in "_Idx0" while the first enemy is initialized and in
    // "_Idx1" afterwards. Reset leaves the index alone; only ReadData returns it to 0.
    ++_spawnIndex;
}

void BaseSpawnPoint::GenerateLoot() const {
    // The cast carries the loot's number over unchanged, so the values of EnumLoot must match
    // those of CurrencyDefine.
    for (const LootProperty& loot : LootProperties)
        GameControlModule::LootReward(static_cast<CurrencyDefine>(loot.LootDefine), loot.LootAmount);
}

// Entries of the same kind are not summed: with amounts 10 and 5 this returns 10, although
// GenerateLoot grants both.
int BaseSpawnPoint::GetLootAmountByType(EnumLoot lootType) const {
    for (const LootProperty& loot : LootProperties)
        if (loot.LootDefine == lootType)
            return loot.LootAmount;
    return 0;
}

std::string BaseSpawnPoint::WaveName() const {
    const engine::SceneObject* parent = GetSceneObject() ? GetSceneObject()->Parent() : nullptr;
    const BaseWave* wave = parent ? parent->GetComponent<BaseWave>() : nullptr;
    return wave ? std::to_string(wave->WaveIndex()) : std::string();
}

std::string BaseSpawnPoint::GetGuid() const {
    return _guid + "_Idx" + std::to_string(_spawnIndex);
}
