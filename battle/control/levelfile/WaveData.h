#pragma once
#include <optional>
#include <vector>

#include "battle/control/levelfile/EnumWaveType.h"
#include "battle/control/levelfile/SpawnPointData.h"
#include "battle/control/levelfile/WaveTriggerData.h"

// One wave. Which members count depends on the kind (WaveKind): air and ground waves may be the
// end wave, air and back-up waves wait `spawnDelay`, a building wave has its building's spawn
// point, a ground wave its trigger.
struct WaveData {
    EnumWaveType waveType = EnumWaveType::Undefined;
    int index = 0; // from 1; back-up waves have their own numbering
    bool isEndWave = false;
    float spawnDelay = 0;
    std::optional<SpawnPointData> buildingSpawn;
    std::vector<SpawnPointData> spawnData;
    std::optional<WaveTriggerData> waveTrigger;

    bool operator==(const WaveData&) const = default;
};
