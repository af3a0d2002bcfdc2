#pragma once
#include <string>
#include <vector>

#include "battle/control/levelfile/SpawnPointData.h"
#include "battle/world/LootProperty.h"
#include "engine/core/Component.h"
#include "framework/core/ClassKey.h"

// One enemy of a wave: where it appears (the point's world position), which kind, when on the
// wave's spawn clock, and what its death grants. Spawns once per start of its wave.
class BaseSpawnPoint : public engine::Component {
public:
    GAME_TYPE_KEY(BaseSpawnPoint);

    // Takes the point's record: identity, world placement, enemy, delay and loot, and queues
    // the enemy's assets for the level's load.
    void ReadData(const SpawnPointData& data);
    // The point as the level file holds it, for the level editor's writer.
    SpawnPointData ToData() const;

    // Takes a copy of the enemy's loaded template, places it under the battle layer and hands it
    // to the spawning module. Marked spawned even when the enemy cannot be made; the module then
    // counts it as killed.
    void Spawn();
    // Grants the loot, entry by entry.
    void GenerateLoot() const;
    // The amount of the first entry of the kind; 0 when none.
    int GetLootAmountByType(EnumLoot lootType) const;
    // The index of the wave on the parent object, as decimal text; empty without one.
    std::string WaveName() const;
    const std::string& GUID() const { return _guid; }
    // "<identity>_Idx<spawn index>".
    std::string GetGuid() const;
    bool IsSpawned() const { return _isSpawned; }
    bool IsBackUp() const { return _isBackUp; }
    void SetIsBackUp(bool isBackUp) { _isBackUp = isBackUp; }
    // The point of a building wave's building: its enemy's death is the building's own business.
    bool IsBuilding() const { return _isBuilding; }
    void SetIsBuilding(bool isBuilding) { _isBuilding = isBuilding; }
    int SpawnIndex() const { return _spawnIndex; }
    // Armed again for the next start of its wave.
    void Reset() { _isSpawned = false; }
    virtual void OnSpawnedEnemyDead() {}

    int EnemyID = 0;
    float SpawnDelay = 0;
    std::vector<LootProperty> LootProperties;

private:
    std::string _guid;
    int _spawnIndex = 0;
    bool _isSpawned = false;
    bool _isBackUp = false;
    bool _isBuilding = false;
};
