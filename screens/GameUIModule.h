#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// Registers the game's screens; its bus carries the boot progress.
class GameUIModule : public SingletonModule<GameUIModule> {
public:
    GAME_TYPE_KEY(GameUIModule);
    GameUIModule();
    ~GameUIModule() override;
};
