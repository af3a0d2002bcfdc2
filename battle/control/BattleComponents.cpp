/*
 * Hands the battle's component types to the engine's registry in one call: effects, the player and
 * its collider, tentacles, projectiles, waves, spawn points and the wave trigger. The list is
 * written out by hand, one type per call, so a new component that templates are to name needs both
 * its include and its own entry here.
 */
#include "battle/control/BattleComponents.h"

#include "battle/animation/EffectObject.h"
#include "battle/roles/PlayerCollider.h"
#include "battle/roles/PlayerEntity.h"
#include "battle/roles/tentacles/CrawTentacle.h"
#include "battle/roles/tentacles/TentacleEntity.h"
#include "battle/world/AirWave.h"
#include "battle/world/BackUpWave.h"
#include "battle/world/BaseSpawnPoint.h"
#include "battle/world/BombObject.h"
#include "battle/world/BounceObject.h"
#include "battle/world/BuildingSpawnPoint.h"
#include "battle/world/BuildingWave.h"
#include "battle/world/BulletObject.h"
#include "battle/world/GroundWave.h"
#include "battle/world/MissileObject.h"
#include "battle/world/WaveTrigger.h"
#include "engine/core/ComponentRegistry.h"

void RegisterBattleComponents() {
    engine::ComponentRegistry::Register<EffectObject>();
    engine::ComponentRegistry::Register<PlayerEntity>();
    engine::ComponentRegistry::Register<PlayerCollider>();
    engine::ComponentRegistry::Register<TentacleEntity>();
    engine::ComponentRegistry::Register<CrawTentacle>();
    engine::ComponentRegistry::Register<BulletObject>();
    engine::ComponentRegistry::Register<BombObject>();
    engine::ComponentRegistry::Register<BounceObject>();
    engine::ComponentRegistry::Register<MissileObject>();
    // Waves, spawn points and the trigger are registered as well as the roles and projectiles, so
    // templates can name these parts of a level too.
    engine::ComponentRegistry::Register<AirWave>();
    engine::ComponentRegistry::Register<GroundWave>();
    engine::ComponentRegistry::Register<BackUpWave>();
    engine::ComponentRegistry::Register<BuildingWave>();
    engine::ComponentRegistry::Register<BaseSpawnPoint>();
    engine::ComponentRegistry::Register<BuildingSpawnPoint>();
    engine::ComponentRegistry::Register<WaveTrigger>();
}
