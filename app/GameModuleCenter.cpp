/*
 * Builds the game's module centre as an application service and passes the frame calls on to
 * ModuleCenter with the current instance. Create drops the old centre, installs the hooks and
 * pools, registers the enemy components, adds the modules and then initialises them together. The
 * destructor takes the pools away again, so replacing a centre and closing the application clean
 * up in the same way.
 */
#include "app/GameModuleCenter.h"

#include <memory>

#include "app/FlowServiceHooks.h"
#include "app/GamePoolCenter.h"
#include "battle/animation/BattleAnimationModule.h"
#include "engine/core/Application.h"
#include "engine/core/Assert.h"
#include "battle/animation/EffectModule.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/PlayerModule.h"
#include "battle/world/BulletModule.h"
#include "battle/world/ParallaxModule.h"
#include "battle/world/SpawnEnemyModule.h"
#include "enemies/EnemyComponents.h"
#include "flow/CurrencyModule.h"
#include "flow/GameStateModule.h"
#include "flow/PopupModule.h"
#include "flow/SignInModule.h"
#include "flow/TentacleModule.h"
#include "flow/TutorialModule.h"
#include "framework/config/GameConfigModule.h"
#include "framework/core/GameObjectPool.h"
#include "framework/core/TimeCountingModule.h"
#include "screens/GameUIModule.h"

GameModuleCenter::GameModuleCenter() = default;

GameModuleCenter::~GameModuleCenter() {
    // The modules first: they may still give objects back to the game pools.
    ModuleCenter::Destroy(this);
    GamePoolCenter::Deinit();
}

void GameModuleCenter::Create() {
    engine::Application* application = engine::Application::Instance();
    ENGINE_ASSERT(application, "the module centre needs a running application");
    if (!application)
        return;
    // The old centre has to go before GamePoolCenter::Init: its destructor calls
    // GamePoolCenter::Deinit, which would otherwise remove the pool just added for the new centre.
    application->RemoveService<GameModuleCenter>();
    app::InstallFlowServiceHooks();
    GamePoolCenter::Init();
    // Enemy templates name these; the waves load them.
    RegisterEnemyComponents();
    // The application owns the centre; this pointer is only borrowed for the set-up below.
    GameModuleCenter* center = &application->AddService(std::make_unique<GameModuleCenter>());
    center->AddModule<GameUIModule>();
    center->AddModule<GameStateModule>();
    center->AddModule<GameObjectPool>();
    center->AddModule<GameConfigModule>();
    center->AddModule<CurrencyModule>();
    center->AddModule<TimeCountingModule>();
    center->AddModule<ParallaxModule>();
    center->AddModule<SpawnEnemyModule>();
    center->AddModule<PlayerModule>();
    center->AddModule<GameControlModule>();
    center->AddModule<TentacleModule>();
    center->AddModule<EffectModule>();
    center->AddModule<BulletModule>();
    center->AddModule<SignInModule>();
    center->AddModule<TutorialModule>();
    center->AddModule<PopupModule>();
    center->AddModule<BattleAnimationModule>();
    // Initialisation waits until the whole list is added, so no module starts up while a later one
    // is still absent from the centre.
    ModuleCenter::InitModule(center);
}

void GameModuleCenter::Update() {
    ModuleCenter::Update(Instance());
}

void GameModuleCenter::LateUpdate() {
    ModuleCenter::LateUpdate(Instance());
}

void GameModuleCenter::Deinit() {
    ModuleCenter::Deinit(Instance());
}

void GameModuleCenter::Destroy() {
    // Without an application there is no service to remove, so the call does nothing.
    if (engine::Application* application = engine::Application::Instance())
        application->RemoveService<GameModuleCenter>();
}
