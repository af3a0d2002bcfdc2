#include "battle/control/BattleComponents.h"

#include "battle/animation/EffectObject.h"
#include "battle/roles/PlayerCollider.h"
#include "battle/roles/PlayerEntity.h"
#include "engine/core/ComponentRegistry.h"

void RegisterBattleComponents() {
    engine::ComponentRegistry::Register<EffectObject>();
    engine::ComponentRegistry::Register<PlayerEntity>();
    engine::ComponentRegistry::Register<PlayerCollider>();
}
