/*
 * Drives the registered modules through their life: initialisation and both update passes run
 * forwards, deinitialisation and destruction backwards. Destruction calls no DeinitModule, so
 * Deinit has to run first where that hook is needed.
 */
#include "framework/core/ModuleCenter.h"

#include <string>

#include "framework/core/LogModule.h"

ModuleCenter::ModuleCenter(std::string_view type) : GameMessageDispatcher(type) {}

ModuleCenter::~ModuleCenter() {
    Destroy(this);
}

void ModuleCenter::InitModule(ModuleCenter* center) {
    if (!center)
        return;
    // Walked by index because a module added during InitModule may reallocate the list; the
    // newcomer is then initialised in this same loop.
    for (std::size_t i = 0; i < center->_modulesList.size(); ++i) {
        BaseModule* module = center->_modulesList[i].get();
        if (!module)
            continue;
        LogModule::Debug("init moudle " + std::string(module->GetName()));
        module->InitModule();
    }
}

void ModuleCenter::Update(ModuleCenter* center) {
    if (!center)
        return;
    // The length is read afresh: a hook may register another module.
    for (std::size_t i = 0; i < center->_modulesList.size(); ++i)
        if (BaseModule* module = center->_modulesList[i].get())
            module->Update();
}

void ModuleCenter::LateUpdate(ModuleCenter* center) {
    if (!center)
        return;
    for (std::size_t i = 0; i < center->_modulesList.size(); ++i)
        if (BaseModule* module = center->_modulesList[i].get())
            module->LateUpdate();
}

void ModuleCenter::Deinit(ModuleCenter* center) {
    if (!center)
        return;
    // The test precedes the decrement, so three modules are visited as 2, 1, 0 and an empty list
    // is skipped without wrapping.
    for (std::size_t i = center->_modulesList.size(); i-- > 0;)
        if (BaseModule* module = center->_modulesList[i].get())
            module->DeinitModule();
}

void ModuleCenter::Destroy(ModuleCenter* center) {
    if (!center)
        return;
    // The lookup holds raw pointers, so it is emptied before the modules they point to are
    // deleted.
    center->_modulesDic.clear();
    // Later modules may use earlier ones while they go.
    while (!center->_modulesList.empty())
        center->_modulesList.pop_back();
}
