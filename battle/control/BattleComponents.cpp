#include "battle/control/BattleComponents.h"

#include "battle/animation/EffectObject.h"
#include "engine/core/ComponentRegistry.h"

void RegisterBattleComponents() {
    engine::ComponentRegistry::Register<EffectObject>();
}
