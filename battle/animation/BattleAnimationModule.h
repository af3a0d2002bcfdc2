#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// Battle cut-scenes.
class BattleAnimationModule : public SingletonModule<BattleAnimationModule> {
public:
    GAME_TYPE_KEY(BattleAnimationModule);
    BattleAnimationModule();
    ~BattleAnimationModule() override;

    // Stops and forgets every cut-scene track of the level.
    static void Clear();

protected:
    virtual void OnClear() {}
};
