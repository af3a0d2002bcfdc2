#pragma once
#include "framework/core/SingletonPool.h"

// Commands and their holders; created by the engine pool centre.
class CommandPool : public SingletonPool<CommandPool> {
public:
    GAME_TYPE_KEY(CommandPool);
    CommandPool();
    ~CommandPool() override;
};
