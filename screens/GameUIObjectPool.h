#pragma once
#include "framework/core/SingletonPool.h"

// Pooled support objects of the game's screens.
class GameUIObjectPool : public SingletonPool<GameUIObjectPool> {
public:
    GAME_TYPE_KEY(GameUIObjectPool);
    GameUIObjectPool();
    ~GameUIObjectPool() override;
};
