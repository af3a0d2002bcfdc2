/*
 * Turns level records into scene objects: a wave record picks the component class, which then
 * reads the record itself, spawn points are passed on to SpawnPointCreator, and triggers are put
 * together here from a component and a box.
 */
#include "battle/world/WaveCreator.h"

#include "battle/control/levelfile/WaveData.h"
#include "battle/world/AirWave.h"
#include "battle/world/BackUpWave.h"
#include "battle/world/BuildingWave.h"
#include "battle/world/GroundWave.h"
#include "battle/world/SpawnPointCreator.h"
#include "battle/world/WaveTrigger.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"

namespace {

// Returns the base type, so every case below can assign to the same pointer.
template <class Wave> BaseWave* Make(engine::SceneObject* parent) {
    return engine::SceneObject::Create("", parent)->AddComponent<Wave>();
}

} // namespace

BaseWave* WaveCreator::GenerateBaseWave(engine::SceneObject* parent, const WaveData& data) {
    BaseWave* wave = nullptr;
    switch (data.waveType) {
    case EnumWaveType::AirWave:
        wave = Make<AirWave>(parent);
        break;
    case EnumWaveType::GroundWave:
        wave = Make<GroundWave>(parent);
        break;
    case EnumWaveType::BackUpWave:
        wave = Make<BackUpWave>(parent);
        break;
    case EnumWaveType::BuildingWave:
        wave = Make<BuildingWave>(parent);
        break;
    // Listed without a default, so a compiler that checks enum switches can point out a new wave
    // kind. A value outside the enum also leaves wave null.
    case EnumWaveType::Undefined:
        break;
    }
    if (wave)
        wave->ReadData(data);
    return wave;
}

BaseSpawnPoint* WaveCreator::GenerateSpawnPoint(engine::SceneObject* parent, const SpawnPointData& data) {
    return SpawnPointCreator::GenerateSpawnPoint(parent, "", data);
}

WaveTrigger* WaveCreator::GenerateWaveTrigger(engine::SceneObject* parent, const WaveTriggerData& data) {
    engine::SceneObject* object = engine::SceneObject::Create(WAVE_TRIGGER_NAME, parent);
    auto* trigger = object->AddComponent<WaveTrigger>();
    object->AddComponent<engine::BoxCollider2D>()->SetSize({TRIGGER_WIDTH, TRIGGER_HEIGHT});
    trigger->IsTriggered = true;
    // Sets the world position, so the parent's own offset does not shift the trigger.
    object->GetTransform().SetPosition(data.transform.position);
    return trigger;
}
