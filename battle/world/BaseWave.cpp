/*
 * Holds what the wave kinds share: building spawn points from a record, spawning those that are
 * due and counting deaths. MarkStarted opens a run, SpawnDuePoints compares each point's delay
 * with the spawn clock, and CountDeath closes the run. The clock is not advanced or reset here, so
 * the derived wave must do both.
 */
#include "battle/world/BaseWave.h"

#include <algorithm>
#include <string>

#include "battle/control/levelfile/WaveData.h"
#include "battle/world/BaseSpawnPoint.h"
#include "battle/world/EndWaveStartMessage.h"
#include "battle/world/SpawnPointCreator.h"
#include "engine/core/SceneObject.h"
#include "framework/core/GameMessagePool.h"
#include "framework/ui/UIModule.h"

void BaseWave::ReadData(const WaveData& data) {
    _waveIndex = data.index;
    _isEndWave = data.isEndWave;
    NameObject();
    _spawnPoints.clear();
    _spawnPoints.reserve(data.spawnData.size());
    // Points are named by wave and position in the record, so the first point of wave 2 is
    // "wave2_0".
    const std::string prefix = "wave" + std::to_string(_waveIndex) + "_";
    for (size_t i = 0; i < data.spawnData.size(); ++i)
        _spawnPoints.push_back(SpawnPointCreator::GenerateSpawnPoint(
            GetSceneObject(), prefix + std::to_string(i), data.spawnData[i]));
}

WaveData BaseWave::ToData() const {
    WaveData data;
    data.waveType = WaveType();
    data.index = _waveIndex;
    data.isEndWave = _isEndWave;
    std::vector<BaseSpawnPoint*> points;
    GetSceneObject()->GetComponentsInChildren(points, true);
    for (const BaseSpawnPoint* point : points)
        if (!IsOwnPoint(point))
            data.spawnData.push_back(point->ToData());
    return data;
}

bool BaseWave::ContainsPoint(const BaseSpawnPoint* point) const {
    return point && std::find(_spawnPoints.begin(), _spawnPoints.end(), point) != _spawnPoints.end();
}

void BaseWave::SpawnDuePoints() {
    // By index: a spawn may reach the module, which never changes this list.
    for (size_t i = 0; i < _spawnPoints.size(); ++i) {
        BaseSpawnPoint* point = _spawnPoints[i];
        // The test is inclusive and catches up: with the clock at 0.6, unspawned points with
        // delays 0 and 0.5 both spawn in this call, in list order, and one with delay 2 waits.
        if (!point->IsSpawned() && point->SpawnDelay <= _currentSpawnTime)
            point->Spawn();
    }
}

void BaseWave::MarkStarted(bool announceEndWave) {
    _isWaveStarted = true;
    _isWaveTerminated = false;
    // Without this, deaths from an earlier run would count towards ending the new one.
    _currentTerminatedPawn = 0;
    if (announceEndWave && _isEndWave)
        UIModule::DispatchMsg(GameMessagePool::Get<EndWaveStartMessage>());
}

void BaseWave::CountDeath(int needed) {
    // Counted before comparing: with 3 needed, the third death ends the wave. With 0 needed it
    // still takes one call to end it.
    ++_currentTerminatedPawn;
    if (_currentTerminatedPawn >= needed)
        _isWaveTerminated = true;
}
