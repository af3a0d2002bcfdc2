#pragma once
#include "battle/world/BaseWave.h"
#include "engine/core/Ref.h"
#include "framework/core/ClassKey.h"

class WaveTrigger;

// A standard wave of a Ground battle: it starts when the player's craft touches its trigger,
// and its spawn clock runs from its start until it is cleared.
class GroundWave : public BaseWave {
public:
    GAME_TYPE_KEY(GroundWave);
    EnumWaveType WaveType() const override { return EnumWaveType::GroundWave; }

    // Also builds the trigger beside the wave's object and binds it.
    void ReadData(const WaveData& data) override;
    // Its trigger's place goes with it, when it has one.
    WaveData ToData() const override;
    void Initialize() override;
    void UpdateByModule(float time) override;
    // Only the first time: a started or cleared ground wave never starts again.
    void StartWave() override;
    void SpawnFromWaveDied() override;
    int GetTargetCount() const override { return static_cast<int>(_spawnPoints.size()); }

    WaveTrigger* GetWaveTrigger() const;

protected:
    void NameObject() override;

private:
    engine::Ref<WaveTrigger> _waveTrigger;
};
