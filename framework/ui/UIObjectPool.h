#pragma once
#include "framework/core/SingletonPool.h"

// Pooled support objects of the screen framework.
class UIObjectPool : public SingletonPool<UIObjectPool> {
public:
    GAME_TYPE_KEY(UIObjectPool);
    UIObjectPool();
    ~UIObjectPool() override;
};
