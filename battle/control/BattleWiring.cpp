/*
 * Connects the buffs and the enemy spawner to battle code they do not call themselves. Install
 * fills the hooks with functions that place a single enemy, call the back-up wave or send the
 * player's new health as a message, and Uninstall empties those same hooks.
 */
#include "battle/control/BattleWiring.h"

#include "battle/animation/BattleAnimationHelper.h"
#include "battle/buffs/BuffWorldHooks.h"
#include "battle/roles/BaseEnemy.h"
#include "battle/roles/PlayerMessages.h"
#include "battle/roles/PlayerModule.h"
#include "battle/world/SpawnEnemyHelper.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/core/GameMessagePool.h"

namespace {

void SpawnBackUpEnemy(int enemyID, engine::Vector3 position, float angleZ, bool underBattleLayer) {
    BaseEnemy* enemy = SpawnEnemyHelper::CreateEnemy(enemyID, "A spawner buff");
    if (!enemy)
        return;
    engine::SceneObject* object = enemy->GetSceneObject();
    // Without a parent the enemy no longer moves along with the object it was created under.
    if (!underBattleLayer)
        object->SetParent(nullptr);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetEulerAngles({0, 0, angleZ});
    SpawnEnemyModule::SpawnBackUpWaveEnemy(enemy);
}

void PlayerHealed(int currentHP) {
    auto* message = GameMessagePool::Get<PlayerGetHitMessage>();
    message->Assemble(currentHP, -1); // -1: a heal
    PlayerModule::DispatchMsg(message);
}

} // namespace

void BattleWiring::Install() {
    // Starts from the current hooks and writes the whole set back, so an entry not named here
    // keeps its value.
    BuffWorldHooks hooks = BuffWorldHooks::Current();
    hooks.SpawnBackUpEnemy = &SpawnBackUpEnemy;
    hooks.SummonBackUpWave = [] { SpawnEnemyModule::SummonBackUpWave(); };
    hooks.PlayerHealed = &PlayerHealed;
    BuffWorldHooks::Set(hooks);
    SpawnEnemyHelper::SetCutScenePreloader(&BattleAnimationHelper::Preload);
}

void BattleWiring::Uninstall() {
    // Clears only the entries Install wrote and leaves the rest of the set as it was.
    BuffWorldHooks hooks = BuffWorldHooks::Current();
    hooks.SpawnBackUpEnemy = nullptr;
    hooks.SummonBackUpWave = nullptr;
    hooks.PlayerHealed = nullptr;
    BuffWorldHooks::Set(hooks);
    SpawnEnemyHelper::SetCutScenePreloader(nullptr);
}
