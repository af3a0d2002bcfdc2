#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// Projectiles.
class BulletModule : public SingletonModule<BulletModule> {
public:
    GAME_TYPE_KEY(BulletModule);
    BulletModule();
    ~BulletModule() override;
};
