#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// The player in battle; its bus carries the player messages.
class PlayerModule : public SingletonModule<PlayerModule> {
public:
    GAME_TYPE_KEY(PlayerModule);
    PlayerModule();
    ~PlayerModule() override;
};
