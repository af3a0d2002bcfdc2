#pragma once
#include <vector>

#include "battle/control/levelfile/EnumWaveType.h"
#include "battle/control/levelfile/WaveData.h"
#include "engine/core/Component.h"

class BaseSpawnPoint;

// One wave of a level, on a scene object under the battle layer with its spawn points as
// children. The spawning module ticks it, starts it and tells it of its enemies' deaths; the
// kinds decide when it spawns and when it is cleared.
class BaseWave : public engine::Component {
public:
    int WaveIndex() const { return _waveIndex; }
    virtual EnumWaveType WaveType() const { return EnumWaveType::Undefined; }

    // Takes the wave's record: names its object and builds its spawn points in record order.
    virtual void ReadData(const WaveData& data);
    // The wave as the level file holds it, for the level editor's writer: its points are every
    // spawn point under its object, in hierarchy order.
    virtual WaveData ToData() const;
    virtual void Initialize() = 0;
    virtual void Deinitialize() {}
    // time: the frame's delta time in seconds.
    virtual void UpdateByModule(float time) = 0;
    virtual void LateUpdateByModule(float /*time*/) {}
    virtual void StartWave() = 0;
    // One of the wave's enemies died.
    virtual void SpawnFromWaveDied() = 0;
    // The enemies of this wave the level's progress counts.
    virtual int GetTargetCount() const { return 0; }
    virtual void TerminateWave() {}
    virtual bool ContainsPoint(const BaseSpawnPoint* point) const;

    bool IsEndWave() const { return _isEndWave; }
    bool IsWaveTerminated() const { return _isWaveTerminated; }
    bool IsWaveStarted() const { return _isWaveStarted; }
    void SetIndex(int index) { _waveIndex = index; }
    void SetIsEndWave(bool isBossWave) { _isEndWave = isBossWave; }
    const std::vector<BaseSpawnPoint*>& SpawnPoints() const { return _spawnPoints; }
    float CurrentSpawnTime() const { return _currentSpawnTime; }
    int CurrentTerminatedPawn() const { return _currentTerminatedPawn; }

protected:
    // A point under the wave's object that is not one of its listed points.
    virtual bool IsOwnPoint(const BaseSpawnPoint* /*point*/) const { return false; }
    // The object's name for this kind and index.
    virtual void NameObject() = 0;
    // Spawns, in order, every point not yet spawned whose delay the spawn clock has reached.
    void SpawnDuePoints();
    // Started afresh: not cleared, no death counted; the end wave tells the HUD.
    void MarkStarted(bool announceEndWave);
    // One more death; cleared once `needed` have died.
    void CountDeath(int needed);

    int _waveIndex = 0;
    bool _isEndWave = false;
    float _currentSpawnTime = 0;
    int _currentTerminatedPawn = 0;
    bool _isWaveStarted = false;
    bool _isWaveTerminated = false;
    // Children of the wave's object, so they live as long as the wave.
    std::vector<BaseSpawnPoint*> _spawnPoints;
};
