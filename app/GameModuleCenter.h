#pragma once
#include "framework/core/ModuleCenter.h"
#include "framework/core/SingletonDispatcher.h"

// The game logic modules in their fixed order; the per-frame battle order follows it. A service
// of the running application, added after the engine module centre, so it goes before it.
class GameModuleCenter : public SingletonDispatcher<GameModuleCenter, ModuleCenter> {
public:
    GAME_TYPE_KEY(GameModuleCenter);
    GameModuleCenter();
    ~GameModuleCenter() override;

    // Adds the game pools, builds the centre and its seventeen modules into the running
    // application (replacing an earlier centre), then initialises them.
    static void Create();
    static void Update();
    static void LateUpdate();
    static void Deinit();
    // Drops the centre and its modules now, without calling a hook, then removes the game pools
    // (tests; the application does it when it goes).
    static void Destroy();
};
