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
    // A cut-scene is playing: the battle world holds still meanwhile.
    static bool IsPlay() {
        const BattleAnimationModule* self = Instance();
        return self && self->_isPlay;
    }

protected:
    virtual void OnClear() {}

    bool _isPlay = false;
};
