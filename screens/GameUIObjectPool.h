#pragma once
#include "framework/core/SingletonPool.h"

// The game's pool of UI objects, added to the pool module by the game pool centre. Get and
// Release (static, from the singleton pool) do nothing without the instance.
class GameUIObjectPool : public SingletonPool<GameUIObjectPool> {
public:
    GAME_TYPE_KEY(GameUIObjectPool);
    GameUIObjectPool();
    ~GameUIObjectPool() override;
};
