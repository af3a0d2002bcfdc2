#pragma once
#include "battle/world/BaseWave.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "framework/core/ClassKey.h"

namespace engine {
class SceneObject;
}

// The reinforcements of a Ground battle: restarted from scratch each time the player clears the
// wave being fought, until the next ground wave is triggered. It keeps its place on screen by
// following the camera's horizontal movement.
class BackUpWave : public BaseWave {
public:
    GAME_TYPE_KEY(BackUpWave);
    EnumWaveType WaveType() const override { return EnumWaveType::BackUpWave; }

    // Its points are back-up points.
    void ReadData(const WaveData& data) override;
    WaveData ToData() const override;
    // Remembers the main camera and where it stands.
    void Initialize() override;
    void UpdateByModule(float time) override;
    void LateUpdateByModule(float time) override;
    // Clocks and death count back to 0, every point armed again.
    void StartWave() override;
    void SpawnFromWaveDied() override;
    void TerminateWave() override;

    float SpawnDelayTime = 0;
    float CurrentDelayTime() const { return _currentDelayTime; }

protected:
    void NameObject() override;

private:
    float _currentDelayTime = 0;
    engine::Ref<engine::SceneObject> _camera;
    engine::Vector3 _lastCameraPosition;
};
