/*
 * Runs a wave around one building: Initialize spawns the building before the wave starts,
 * StartWave sets the clock going, and UpdateByModule then lets the escorts out by their delays.
 * The building's point is kept apart from _spawnPoints, so saving, counting deaths and looking up
 * points each handle it separately.
 */
#include "battle/world/BuildingWave.h"

#include <string>

#include "battle/control/BattleSounds.h"
#include "battle/control/levelfile/WaveData.h"
#include "battle/world/BaseSpawnPoint.h"
#include "battle/world/SpawnPointCreator.h"
#include "engine/core/SceneObject.h"
#include "framework/sound/SoundModule.h"

void BuildingWave::ReadData(const WaveData& data) {
    _waveIndex = data.index;
    BuildingPoint = nullptr;
    if (data.buildingSpawn) {
        // Built before the base class reads the escorts, so it comes first under the object; its
        // name needs _waveIndex set already.
        BuildingPoint = SpawnPointCreator::GenerateSpawnPoint(
            GetSceneObject(), "wave" + std::to_string(_waveIndex) + "_building", *data.buildingSpawn);
        BuildingPoint->SetIsBuilding(true);
        for (const int sound :
             {BattleSounds::BUILDING_HIT, BattleSounds::BUILDING_DAMAGED, BattleSounds::BUILDING_COLLAPSE})
            SoundModule::RegisterToLoad(sound);
    }
    BaseWave::ReadData(data);
}

WaveData BuildingWave::ToData() const {
    WaveData data = BaseWave::ToData();
    if (BuildingPoint)
        data.buildingSpawn = BuildingPoint->ToData();
    return data;
}

void BuildingWave::NameObject() {
    GetSceneObject()->SetName("wave" + std::to_string(_waveIndex));
}

void BuildingWave::Initialize() {
    if (BuildingPoint)
        BuildingPoint->Spawn();
}

void BuildingWave::UpdateByModule(float time) {
    if (!_isWaveStarted || _isWaveTerminated)
        return;
    _currentSpawnTime += time;
    SpawnDuePoints();
}

void BuildingWave::StartWave() {
    if (_isWaveStarted || _isWaveTerminated)
        return;
    MarkStarted(false);
}

void BuildingWave::SpawnFromWaveDied() {
    // Three escorts make 4 deaths, in whatever order they come.
    CountDeath(static_cast<int>(_spawnPoints.size()) + 1);
}

bool BuildingWave::ContainsPoint(const BaseSpawnPoint* point) const {
    return (point && point == BuildingPoint) || BaseWave::ContainsPoint(point);
}
