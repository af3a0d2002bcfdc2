/*
 * Builds the module centre as a service of the running application and forwards the static frame
 * calls to ModuleCenter. Create has to run first, since Update and LateUpdate work on the instance
 * it registers.
 */
#include "framework/core/EngineModuleCenter.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Assert.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/core/EnginePoolCenter.h"
#include "framework/core/LogModule.h"
#include "framework/core/ObjectPoolModule.h"
#include "framework/core/ScheduleModule.h"
#include "framework/save/ArchiveModule.h"
#include "framework/sound/SoundModule.h"
#include "framework/ui/UIModule.h"

EngineModuleCenter::EngineModuleCenter() = default;
EngineModuleCenter::~EngineModuleCenter() {
    // While the centre is still its class's instance: a module may use it on the way out.
    ModuleCenter::Destroy(this);
}

void EngineModuleCenter::Create() {
    engine::Application* app = engine::Application::Instance();
    ENGINE_ASSERT(app, "the module centre needs a running application");
    if (!app)
        return;
    // The earlier centre goes before the new one is built, so the two do not exist side by side.
    app->RemoveService<EngineModuleCenter>();
    // The application owns the centre; this pointer is only borrowed for the set-up below.
    EngineModuleCenter* center = &app->AddService(std::make_unique<EngineModuleCenter>());
    center->AddModule<AsyncLoadModule>();
    center->AddModule<ArchiveModule>();
    center->AddModule<ScheduleModule>();
    center->AddModule<UIModule>();
    center->AddModule<LogModule>();
    center->AddModule<ObjectPoolModule>();
    center->AddModule<SoundModule>();
    // The pools go in after the pool module has been added and before the modules are initialised.
    EnginePoolCenter::Init();
    ModuleCenter::InitModule(center);
}

void EngineModuleCenter::Update() {
    ModuleCenter::Update(Instance());
}

void EngineModuleCenter::LateUpdate() {
    ModuleCenter::LateUpdate(Instance());
}

void EngineModuleCenter::Destroy() {
    // With no application there is no service to remove, so the call does nothing.
    if (engine::Application* app = engine::Application::Instance())
        app->RemoveService<EngineModuleCenter>();
}
