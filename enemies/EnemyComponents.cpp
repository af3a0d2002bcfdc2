#include "enemies/EnemyComponents.h"

#include "battle/buffs/BuffWorldHooks.h"
#include "enemies/base/Boss6003.h"
#include "enemies/building/BuildingEnemy.h"
#include "enemies/building/DestructableBuilding.h"
#include "enemies/formations/GroupEnemy.h"
#include "enemies/formations/SiblingEnemy.h"
#include "enemies/normal/ChickenizedEnemy.h"
#include "enemies/normal/MedPackEnemy.h"
#include "enemies/normal/NormalEnemy.h"
#include "enemies/normal/TutorialEnemy.h"
#include "engine/core/ComponentRegistry.h"

void RegisterEnemyComponents() {
    engine::ComponentRegistry::Register<NormalEnemy>();
    engine::ComponentRegistry::Register<MedPackEnemy>();
    engine::ComponentRegistry::Register<ChickenizedEnemy>();
    engine::ComponentRegistry::Register<TutorialEnemy>();
    engine::ComponentRegistry::Register<GroupEnemy>();
    engine::ComponentRegistry::Register<SiblingEnemy>();
    engine::ComponentRegistry::Register<BuildingEnemy>();
    engine::ComponentRegistry::Register<DestructableBuilding>();
    engine::ComponentRegistry::Register<Boss6003>();
    // The other world hooks belong to the waves; only the chicken is the enemies' own.
    BuffWorldHooks hooks = BuffWorldHooks::Current();
    hooks.SpawnChickenized = [](int enemyID, BaseRole* original) {
        ChickenizedEnemy::Spawn(enemyID, original);
    };
    BuffWorldHooks::Set(hooks);
}
