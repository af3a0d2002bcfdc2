/*
 * Runs a wave in two stages once it is started: a start delay, then the spawn clock that releases
 * due spawn points.
 */
#include "battle/world/AirWave.h"

#include <string>

#include "battle/control/levelfile/WaveData.h"
#include "engine/core/SceneObject.h"

void AirWave::ReadData(const WaveData& data) {
    SpawnDelayTime = data.spawnDelay;
    BaseWave::ReadData(data);
}

WaveData AirWave::ToData() const {
    WaveData data = BaseWave::ToData();
    data.spawnDelay = SpawnDelayTime;
    return data;
}

void AirWave::NameObject() {
    GetSceneObject()->SetName("Wave" + std::to_string(_waveIndex));
}

void AirWave::Initialize() {
    // Clears the progress only; the configured SpawnDelayTime is kept.
    _isWaveStarted = false;
    _currentDelayTime = 0;
    _currentSpawnTime = 0;
}

void AirWave::UpdateByModule(float time) {
    if (!_isWaveStarted)
        return;
    // The frame that fills the delay only fills it; spawning begins with the next.
    if (_currentDelayTime < SpawnDelayTime) {
        // With a delay of 1 and frames of 0.4 the delay ends at 1.2; the extra 0.2 is not passed
        // to the spawn clock.
        _currentDelayTime += time;
        return;
    }
    _currentSpawnTime += time;
    SpawnDuePoints();
}

void AirWave::StartWave() {
    MarkStarted(true);
}

void AirWave::SpawnFromWaveDied() {
    CountDeath(static_cast<int>(_spawnPoints.size()));
}
