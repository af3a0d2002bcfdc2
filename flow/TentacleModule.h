#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// The weapon loadout and the equipment shop.
class TentacleModule : public SingletonModule<TentacleModule> {
public:
    GAME_TYPE_KEY(TentacleModule);
    TentacleModule();
    ~TentacleModule() override;
};
