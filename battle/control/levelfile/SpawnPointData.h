#pragma once
#include <string>
#include <vector>

#include "battle/control/levelfile/LootPropertyData.h"
#include "battle/control/levelfile/TransformData.h"

// One spawn point of a wave (an element of "S_Da", or a building wave's "B_S").
struct SpawnPointData {
    std::string spawnGuid;   // the spawned enemy reports it as its attacker id
    TransformData transform; // position in world coordinates
    int spawnEnemyId = 0;    // key of the enemy table
    float spawnDelay = 0;    // seconds on the wave's spawn clock
    std::vector<LootPropertyData> loot;

    bool operator==(const SpawnPointData&) const = default;
};
