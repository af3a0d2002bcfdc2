#pragma once
#include "framework/core/ModuleCenter.h"
#include "framework/core/SingletonDispatcher.h"

// The framework services in their fixed order; its bus carries the application messages. A
// service of the running application: it goes, with its modules, when the application does.
class EngineModuleCenter : public SingletonDispatcher<EngineModuleCenter, ModuleCenter> {
public:
    GAME_TYPE_KEY(EngineModuleCenter);
    EngineModuleCenter();
    ~EngineModuleCenter() override;

    // Builds the centre and its seven modules into the running application (replacing an
    // earlier centre), adds the engine pools, then initialises the modules.
    static void Create();
    static void Update();
    static void LateUpdate();
    // Drops the centre and its modules now, without calling a hook (tests).
    static void Destroy();
};
