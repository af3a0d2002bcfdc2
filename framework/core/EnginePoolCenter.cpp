/*
 * Adds the three plain-object pools to the pool module and removes them by type;
 * EngineModuleCenter::Create calls Init once ObjectPoolModule has been added.
 */
#include "framework/core/EnginePoolCenter.h"

#include "framework/core/CommandPool.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/ObjectPoolModule.h"
#include "framework/ui/UIObjectPool.h"

void EnginePoolCenter::Init() {
    ObjectPoolModule::Add<UIObjectPool>();
    ObjectPoolModule::Add<GameMessagePool>();
    ObjectPoolModule::Add<CommandPool>();
}

void EnginePoolCenter::Deinit() {
    ObjectPoolModule::Remove<UIObjectPool>();
    ObjectPoolModule::Remove<CommandPool>();
    ObjectPoolModule::Remove<GameMessagePool>();
}
