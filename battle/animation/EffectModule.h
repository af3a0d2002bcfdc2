#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// Visual effects and their lifetimes.
class EffectModule : public SingletonModule<EffectModule> {
public:
    GAME_TYPE_KEY(EffectModule);
    EffectModule();
    ~EffectModule() override;

    // Every effect of the level goes.
    static void Clear();

protected:
    virtual void OnClear() {}
};
