#pragma once
#include "framework/core/SingletonPool.h"

// Holds every message object (and the touch records); created by the engine pool centre.
class GameMessagePool : public SingletonPool<GameMessagePool> {
public:
    GAME_TYPE_KEY(GameMessagePool);
    GameMessagePool();
    ~GameMessagePool() override;
};
