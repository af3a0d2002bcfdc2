/*
 * Runs a wave on two clocks in turn: after StartWave, UpdateByModule first fills the delay clock
 * up to SpawnDelayTime, then advances the spawn clock that decides which points are due. StartWave
 * rearms the points, so the same wave can run again, and enough counted deaths or TerminateWave
 * stop the updates.
 */
#include "battle/world/BackUpWave.h"

#include "battle/control/levelfile/WaveData.h"
#include "battle/world/BaseSpawnPoint.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

void BackUpWave::ReadData(const WaveData& data) {
    SpawnDelayTime = data.spawnDelay;
    BaseWave::ReadData(data);
    for (BaseSpawnPoint* point : _spawnPoints)
        point->SetIsBackUp(true);
}

WaveData BackUpWave::ToData() const {
    WaveData data = BaseWave::ToData();
    data.spawnDelay = SpawnDelayTime;
    return data;
}

void BackUpWave::NameObject() {
    GetSceneObject()->SetName("BackUp");
}

void BackUpWave::Initialize() {
    engine::Camera* camera = engine::Camera::Main();
    _camera = camera ? camera->GetSceneObject() : nullptr;
    if (_camera)
        _lastCameraPosition = _camera->GetTransform().Position();
}

void BackUpWave::UpdateByModule(float time) {
    if (!_isWaveStarted || _isWaveTerminated)
        return;
    // The frame that completes the delay spawns nothing and its surplus is dropped: with a delay
    // of 1 and steps of 0.4, the delay clock reaches 1.2 on the third call and the spawn clock
    // gets its first 0.4 on the fourth.
    if (_currentDelayTime < SpawnDelayTime) {
        _currentDelayTime += time;
        return;
    }
    _currentSpawnTime += time;
    SpawnDuePoints();
}

void BackUpWave::LateUpdateByModule(float /*time*/) {
    if (!_camera)
        return;
    const engine::Vector3 now = _camera->GetTransform().Position();
    GetTransform().Translate({now.x - _lastCameraPosition.x, 0, 0});
    _lastCameraPosition = now;
}

void BackUpWave::StartWave() {
    MarkStarted(false);
    _currentSpawnTime = 0;
    _currentDelayTime = 0;
    for (BaseSpawnPoint* point : _spawnPoints)
        point->Reset();
}

void BackUpWave::SpawnFromWaveDied() {
    CountDeath(static_cast<int>(_spawnPoints.size()));
}

void BackUpWave::TerminateWave() {
    _isWaveStarted = false;
    _isWaveTerminated = true;
}
