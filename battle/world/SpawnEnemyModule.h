#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// Enemy waves and spawning.
class SpawnEnemyModule : public SingletonModule<SpawnEnemyModule> {
public:
    GAME_TYPE_KEY(SpawnEnemyModule);
    SpawnEnemyModule();
    ~SpawnEnemyModule() override;
};
