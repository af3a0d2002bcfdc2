#include "battle/world/GroundWave.h"

#include <string>

#include "battle/control/levelfile/WaveData.h"
#include "battle/world/WaveCreator.h"
#include "battle/world/WaveTrigger.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

void GroundWave::ReadData(const WaveData& data) {
    BaseWave::ReadData(data);
    if (!data.waveTrigger)
        return;
    WaveTrigger* trigger = WaveCreator::GenerateWaveTrigger(GetSceneObject()->Parent(), *data.waveTrigger);
    trigger->BindWave(this);
    _waveTrigger = trigger;
    trigger->Initialize();
}

WaveData GroundWave::ToData() const {
    WaveData data = BaseWave::ToData();
    if (const WaveTrigger* trigger = _waveTrigger.Get()) {
        data.waveTrigger.emplace();
        data.waveTrigger->transform.position = trigger->GetTransform().Position();
    }
    return data;
}

WaveTrigger* GroundWave::GetWaveTrigger() const {
    return _waveTrigger.Get();
}

void GroundWave::NameObject() {
    GetSceneObject()->SetName("wave" + std::to_string(_waveIndex));
}

void GroundWave::Initialize() {
    _isWaveStarted = false;
    _currentSpawnTime = 0;
}

void GroundWave::UpdateByModule(float time) {
    if (!_isWaveStarted || _isWaveTerminated)
        return;
    _currentSpawnTime += time;
    SpawnDuePoints();
}

void GroundWave::StartWave() {
    if (_isWaveStarted || _isWaveTerminated)
        return;
    MarkStarted(true);
}

void GroundWave::SpawnFromWaveDied() {
    CountDeath(static_cast<int>(_spawnPoints.size()));
}
