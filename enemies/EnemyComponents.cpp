/*
 * Connects the enemies to the layers that must not know their classes. One call fills the
 * component registry, adds the chicken to the buffs' world hooks and gives the enemies a way to
 * play cut-scenes. The registry and both hook sets are shared by the whole program, so the call
 * has to come before anything looks a type up or fires a hook.
 */
#include "enemies/EnemyComponents.h"

#include "battle/animation/BattleAnimationModule.h"
#include "battle/buffs/BuffWorldHooks.h"
#include "enemies/base/Boss6003.h"
#include "enemies/bosses/fridge/Boss4003BigBoss.h"
#include "enemies/bosses/fridge/Boss4003Controller.h"
#include "enemies/bosses/fridge/Boss4003Food.h"
#include "enemies/bosses/fridge/Boss4003Fridge.h"
#include "enemies/base/EnemyHooks.h"
#include "enemies/bosses/boss4006/Boss4006.h"
#include "enemies/bosses/boss5003/Boss5003.h"
#include "enemies/bosses/boss5006/Boss5006.h"
#include "enemies/bosses/mrcrab/MrCrab.h"
#include "enemies/bosses/mtb3/MTB3.h"
#include "enemies/bosses/mothership/MotherShip.h"
#include "enemies/bosses/burningwind/BurningWind.h"
#include "enemies/bosses/twin/TwinBody.h"
#include "enemies/bosses/ufo/UFO.h"
#include "enemies/bosses/twin/TwinBoss.h"
#include "enemies/bosses/twin/TwinCombined.h"
#include "enemies/bosses/twin/TwinHead.h"
#include "enemies/building/BuildingEnemy.h"
#include "enemies/building/DestructableBuilding.h"
#include "enemies/formations/GroupEnemy.h"
#include "enemies/formations/SiblingEnemy.h"
#include "enemies/normal/ChickenizedEnemy.h"
#include "enemies/normal/MedPackEnemy.h"
#include "enemies/normal/NormalEnemy.h"
#include "enemies/normal/TutorialEnemy.h"
#include "engine/core/ComponentRegistry.h"

// A new enemy component needs its include above and a line here. BossBase has no line because it
// is a base that the concrete bosses build on.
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
    engine::ComponentRegistry::Register<Boss4003Controller>();
    engine::ComponentRegistry::Register<Boss4003BigBoss>();
    engine::ComponentRegistry::Register<Boss4003Fridge>();
    engine::ComponentRegistry::Register<Boss4003Food>();
    engine::ComponentRegistry::Register<TwinBoss>();
    engine::ComponentRegistry::Register<TwinHead>();
    engine::ComponentRegistry::Register<TwinBody>();
    engine::ComponentRegistry::Register<TwinCombined>();
    engine::ComponentRegistry::Register<MTB3>();
    engine::ComponentRegistry::Register<MrCrab>();
    engine::ComponentRegistry::Register<Boss5003>();
    engine::ComponentRegistry::Register<Boss4006>();
    engine::ComponentRegistry::Register<Boss5006>();
    engine::ComponentRegistry::Register<MotherShip>();
    engine::ComponentRegistry::Register<BurningWind>();
    engine::ComponentRegistry::Register<UFO>();
    // The other world hooks belong to the waves; only the chicken is the enemies' own.
    BuffWorldHooks hooks = BuffWorldHooks::Current();
    // One field of a copy of the current hooks is changed, so those already set by others survive.
    // Starting from an empty BuffWorldHooks would lose them.
    hooks.SpawnChickenized = [](int enemyID, BaseRole* original) {
        ChickenizedEnemy::Spawn(enemyID, original);
    };
    // The copy has no effect until it is handed back here.
    BuffWorldHooks::Set(hooks);
    // The bosses' entrance and death scenes; sounds keep their own way to the sound module.
    EnemyHooks cutScenes;
    // This set starts from its defaults, unlike the buff hooks above, so other fields set by an
    // earlier Install are not carried over. BossBase starts its scenes through EnemyHooks and
    // waits on BattleAnimationModule::IsPlay, so both have to mean the same player.
    cutScenes.PlayCutScene = &BattleAnimationModule::Play;
    EnemyHooks::Install(cutScenes);
}
