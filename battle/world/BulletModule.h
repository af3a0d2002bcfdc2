#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// Projectiles.
class BulletModule : public SingletonModule<BulletModule> {
public:
    GAME_TYPE_KEY(BulletModule);
    BulletModule();
    ~BulletModule() override;

    // Every projectile of the level goes.
    static void Clear();

protected:
    virtual void OnClear() {}
};
