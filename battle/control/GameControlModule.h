#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// Battle control: levels, results and the battle messages.
class GameControlModule : public SingletonModule<GameControlModule> {
public:
    GAME_TYPE_KEY(GameControlModule);
    GameControlModule();
    ~GameControlModule() override;
};
