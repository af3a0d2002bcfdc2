#pragma once
#include "framework/core/ModuleCenter.h"
#include "framework/core/SingletonDispatcher.h"

// The game logic modules in their fixed order; the per-frame battle order follows it.
class GameModuleCenter : public SingletonDispatcher<GameModuleCenter, ModuleCenter> {
public:
    GAME_TYPE_KEY(GameModuleCenter);
    GameModuleCenter();
    ~GameModuleCenter() override;

    // Adds the game pools, builds the centre and its seventeen modules, then initialises them.
    static void Create();
    static void Update();
    static void LateUpdate();
    static void Deinit();
    // Drops the centre and its modules without calling a hook, then removes the game pools.
    static void Destroy();
};
