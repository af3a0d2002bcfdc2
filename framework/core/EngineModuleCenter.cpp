#include "framework/core/EngineModuleCenter.h"

#include <memory>

#include "framework/assets/AsyncLoadModule.h"
#include "framework/core/EnginePoolCenter.h"
#include "framework/core/LogModule.h"
#include "framework/core/ObjectPoolModule.h"
#include "framework/core/ScheduleModule.h"
#include "framework/save/ArchiveModule.h"
#include "framework/sound/SoundModule.h"
#include "framework/ui/UIModule.h"

namespace {
std::unique_ptr<EngineModuleCenter>& Owned() {
    static std::unique_ptr<EngineModuleCenter> owned;
    return owned;
}
} // namespace

EngineModuleCenter::EngineModuleCenter() = default;
EngineModuleCenter::~EngineModuleCenter() = default;

void EngineModuleCenter::Create() {
    Destroy();
    Owned() = std::make_unique<EngineModuleCenter>();
    EngineModuleCenter* center = Owned().get();
    center->AddModule<AsyncLoadModule>();
    center->AddModule<ArchiveModule>();
    center->AddModule<ScheduleModule>();
    center->AddModule<UIModule>();
    center->AddModule<LogModule>();
    center->AddModule<ObjectPoolModule>();
    center->AddModule<SoundModule>();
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
    if (!Owned())
        return;
    ModuleCenter::Destroy(Owned().get());
    Owned().reset();
}
