#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// Loads assets by address; filled in with the asset-loading work.
class AsyncLoadModule : public SingletonModule<AsyncLoadModule> {
public:
    GAME_TYPE_KEY(AsyncLoadModule);
    AsyncLoadModule();
    ~AsyncLoadModule() override;
};
