#pragma once
#include "battle/world/BaseWave.h"
#include "framework/core/ClassKey.h"

// A building, spawned when the level starts, with its escorts: the wave starts when the player
// attacks the building, and is cleared once the escorts and the building have all died.
class BuildingWave : public BaseWave {
public:
    GAME_TYPE_KEY(BuildingWave);
    EnumWaveType WaveType() const override { return EnumWaveType::BuildingWave; }

    // The building's point first, then the escorts'.
    void ReadData(const WaveData& data) override;
    WaveData ToData() const override;
    // Spawns the building.
    void Initialize() override;
    void UpdateByModule(float time) override;
    void StartWave() override;
    // The building counts as one of the wave's enemies.
    void SpawnFromWaveDied() override;
    int GetTargetCount() const override { return 1; }
    bool ContainsPoint(const BaseSpawnPoint* point) const override;

    BaseSpawnPoint* BuildingPoint = nullptr;

protected:
    bool IsOwnPoint(const BaseSpawnPoint* point) const override { return point == BuildingPoint; }
    void NameObject() override;
};
