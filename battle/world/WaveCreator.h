#pragma once

namespace engine {
class SceneObject;
}
class BaseSpawnPoint;
class BaseWave;
class WaveTrigger;
struct SpawnPointData;
struct WaveData;
struct WaveTriggerData;

// Builds the scene objects of a level's waves from their records.
class WaveCreator {
public:
    static constexpr const char* WAVE_TRIGGER_NAME = "WaveTrigger";
    // The trigger's box, in world units.
    static constexpr float TRIGGER_WIDTH = 1;
    static constexpr float TRIGGER_HEIGHT = 10;

    // A new object under parent with the wave of the record's kind, which reads the record;
    // null (and nothing built) for a kind that is no wave.
    static BaseWave* GenerateBaseWave(engine::SceneObject* parent, const WaveData& data);
    static BaseSpawnPoint* GenerateSpawnPoint(engine::SceneObject* parent, const SpawnPointData& data);
    // "WaveTrigger" under parent, with its 1 x 10 box, placed at the record's world position.
    static WaveTrigger* GenerateWaveTrigger(engine::SceneObject* parent, const WaveTriggerData& data);
};
