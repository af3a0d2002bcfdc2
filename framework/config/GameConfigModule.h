#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// Loads the configuration tables.
class GameConfigModule : public SingletonModule<GameConfigModule> {
public:
    GAME_TYPE_KEY(GameConfigModule);
    GameConfigModule();
    ~GameConfigModule() override;
};
