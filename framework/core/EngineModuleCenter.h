#pragma once
#include "framework/core/ModuleCenter.h"
#include "framework/core/SingletonDispatcher.h"

// The framework services in their fixed order; its bus carries the application messages.
class EngineModuleCenter : public SingletonDispatcher<EngineModuleCenter, ModuleCenter> {
public:
    GAME_TYPE_KEY(EngineModuleCenter);
    EngineModuleCenter();
    ~EngineModuleCenter() override;

    // Builds the centre and its seven modules, adds the engine pools, then initialises the modules.
    static void Create();
    static void Update();
    static void LateUpdate();
    // Drops the centre and its modules without calling a hook (shutdown and tests).
    static void Destroy();
};
