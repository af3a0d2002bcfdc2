/*
 * Registers the UI framework's component types with the engine's registry, and includes and
 * registers the debug console only when GAME_DEBUG is defined.
 */
#include "framework/ui/UIComponentRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/input/EventTriggerListener.h"
#include "framework/ui/AddressLoadHelper.h"
#ifdef GAME_DEBUG
#include "framework/ui/DebugConsole.h"
#endif

void RegisterUIComponents() {
    engine::ComponentRegistry::Register<EventTriggerListener>();
    engine::ComponentRegistry::Register<AddressLoadHelper>();
#ifdef GAME_DEBUG
    engine::ComponentRegistry::Register<DebugConsole>();
#endif
}
