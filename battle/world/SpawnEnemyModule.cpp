#include "battle/world/SpawnEnemyModule.h"

SpawnEnemyModule::SpawnEnemyModule() = default;
SpawnEnemyModule::~SpawnEnemyModule() = default;

void SpawnEnemyModule::LoadLevel(const BattleLayerData& battleLayer) {
    if (SpawnEnemyModule* self = Instance())
        self->OnLoadLevel(battleLayer);
}

void SpawnEnemyModule::InitializeWave() {}

void SpawnEnemyModule::GetTargetCount() {}

void SpawnEnemyModule::StartWave() {}

bool SpawnEnemyModule::IsEndWaveFinish() {
    const SpawnEnemyModule* self = Instance();
    return self && self->EndWaveFinished();
}

void SpawnEnemyModule::ClearLevel() {
    if (SpawnEnemyModule* self = Instance())
        self->OnClearLevel();
}
