/*
 * GameModuleCenter calls Init before adding its modules and Deinit after they are gone.
 */
#include "app/GamePoolCenter.h"

#include "framework/core/ObjectPoolModule.h"
#include "screens/GameUIObjectPool.h"

void GamePoolCenter::Init() {
    ObjectPoolModule::Add<GameUIObjectPool>();
}

void GamePoolCenter::Deinit() {
    ObjectPoolModule::Remove<GameUIObjectPool>();
}
