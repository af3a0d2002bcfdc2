#pragma once
#include "battle/world/BaseWave.h"
#include "framework/core/ClassKey.h"

// A standard wave of an Air battle: after its start delay its spawn clock runs (on after it is
// cleared, with nothing left to spawn); the waves follow one another in index order.
class AirWave : public BaseWave {
public:
    GAME_TYPE_KEY(AirWave);
    EnumWaveType WaveType() const override { return EnumWaveType::AirWave; }

    void ReadData(const WaveData& data) override;
    WaveData ToData() const override;
    void Initialize() override;
    void UpdateByModule(float time) override;
    void StartWave() override;
    void SpawnFromWaveDied() override;
    int GetTargetCount() const override { return static_cast<int>(_spawnPoints.size()); }

    float SpawnDelayTime = 0;
    float CurrentDelayTime() const { return _currentDelayTime; }

protected:
    void NameObject() override;

private:
    float _currentDelayTime = 0;
};
