/*
 * Puts a chicken in the place of a living enemy and passes the chicken's death on to it. Spawn
 * takes the loaded object, initializes it from its row and only then ties it to the enemy through
 * SetRelatedEnemy, which copies the pose, hides the enemy and enters the chicken in a wave. The
 * link is held until Deinitialize clears it.
 */
#include "enemies/normal/ChickenizedEnemy.h"

#include "battle/world/BaseSpawnPoint.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/core/LogModule.h"

ChickenizedEnemy* ChickenizedEnemy::Spawn(int enemyID, BaseRole* original) {
    auto* enemy = dynamic_cast<NormalEnemy*>(original);
    const EnemyTemplate* row = EnemyConfig::GetDataByKey(enemyID);
    if (!enemy || !row)
        return nullptr;
    engine::SceneObject* object = AsyncLoadModule::GetLoadedResource<engine::SceneObject>(row->Address);
    auto* chicken = object ? object->GetComponent<ChickenizedEnemy>() : nullptr;
    if (!chicken) {
        LogModule::Error("Chicken " + std::to_string(enemyID) + " at \"" + row->Address + "\" is not loaded");
        // The object was already obtained but has no chicken component, so it is destroyed here
        // instead of being left in the scene.
        if (object)
            engine::SceneObject::Destroy(object);
        return nullptr;
    }
    if (engine::SceneObject* layer = SpawnEnemyModule::BattleLayer())
        object->SetParent(layer);
    chicken->InitializeBySpawnPoint(nullptr, row);
    chicken->SetRelatedEnemy(enemy);
    return chicken;
}

void ChickenizedEnemy::SetRelatedEnemy(NormalEnemy* enemy) {
    _relatedEnemy = enemy;
    if (!enemy)
        return;
    GetTransform().SetPosition(enemy->GetTransform().Position());
    GetTransform().SetRotation(enemy->GetTransform().Rotation());
    enemy->GetSceneObject()->SetActive(false);
    const BaseSpawnPoint* point = enemy->SpawnPoint();
    // An enemy without a spawn point counts as a backup one.
    if (!point || point->IsBackUp())
        SpawnEnemyModule::SpawnBackUpWaveEnemy(this);
    else
        SpawnEnemyModule::SpawnStandardWaveEnemy(this);
    // Copies the flags as they are, so the chicken starts with the enemy's facing even where the
    // player's position would give another.
    SetFlippedAxes(enemy->IsFlippedAxisX(), enemy->IsFlippedAxisY());
}

void ChickenizedEnemy::Deinitialize() {
    NormalEnemy::Deinitialize();
    _relatedEnemy = nullptr;
}

// The enemy takes the same damage record as the chicken. While it is inactive its ShowDeath
// returns early, so it adds no second death effect or sound.
void ChickenizedEnemy::OnKilled(const DamageResult& damageResult) {
    if (NormalEnemy* related = _relatedEnemy.Get())
        related->GetDamage(damageResult);
    SpawnEnemyModule::SpawnDead(this, true);
}
