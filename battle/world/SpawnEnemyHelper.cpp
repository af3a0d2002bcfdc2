/*
 * Prepares an enemy's resources ahead of time and later builds the enemy from them. RegisterToLoad
 * walks a config row and requests its object, skills, buffs, effects, sounds, animations and
 * cut-scenes, then does the same for its siblings. CreateEnemy expects the object at the row's
 * address to be loaded by then, and logs and returns null otherwise.
 */
#include "battle/world/SpawnEnemyHelper.h"

#include <string>
#include <string_view>

#include "battle/animation/AnimationHelper.h"
#include "battle/animation/EffectHelper.h"
#include "battle/skills/PreloadVisit.h"
#include "battle/roles/BaseEnemy.h"
#include "battle/skills/SkillHelper.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/core/SceneObject.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/assets/LoadRequest.h"
#include "framework/config/BuffParamFormat.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/core/LogModule.h"
#include "framework/sound/SoundModule.h"

namespace {

// Every item of the comma list that is an id, in order.
template <class Visit> void EachSibling(std::string_view list, Visit visit) {
    while (!list.empty()) {
        const size_t comma = list.find(',');
        int id = 0;
        // Items that do not parse are skipped without ending the walk: "12,x,7" visits 12 and then
        // 7. For the last item find returns npos, and substr then takes the whole remainder.
        if (BuffParamFormat::ParseInt(list.substr(0, comma), id))
            visit(id);
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
}

} // namespace

void SpawnEnemyHelper::RegisterToLoad(int enemyID) {
    if (enemyID == 0)
        return;
    const PreloadVisit::Scope visit;
    const EnemyTemplate* row = EnemyConfig::GetDataByKey(enemyID);
    // The visit check ends the recursion: two rows that list each other as siblings are each
    // registered once. An id without a row returns before it is marked.
    if (!row || !PreloadVisit::FirstVisit(PreloadVisit::Kind::Enemy, enemyID))
        return;
    if (!row->Address.empty())
        AsyncLoadModule::RegisterLoadEvent(LoadRequest(row->Address, EnumResourceType::GameObject));
    for (int skill : {row->Skill, row->Skill2, row->Skill3, row->Skill4, row->Skill5})
        SkillHelper::PreloadResource(skill);
    SkillHelper::PreloadBuffResource(row->Buff);
    SkillHelper::PreloadBuffResource(row->DeathBuff);
    EffectHelper::PreloadEffect(row->DeathEffect);
    SoundModule::RegisterToLoad(row->DeathSound);
    for (int animation : {row->AnimationIdle, row->AnimationEntrance, row->AnimationDie, row->AnimationMove})
        AnimationHelper::PreloadResource(animation);
    // Cut-scenes go through an optional hook; while it is unset they are not preloaded. A zero id
    // means the row has none.
    if (_cutScenePreloader)
        for (int cutScene : {row->EntranceCutScene, row->DeathCutScene})
            if (cutScene != 0)
                _cutScenePreloader(cutScene);
    EachSibling(row->SibingID, [](int sibling) { RegisterToLoad(sibling); });
}

// The given name only prefixes the log lines, to show which caller asked for the enemy.
BaseEnemy* SpawnEnemyHelper::CreateEnemy(int enemyID, std::string_view who) {
    const EnemyTemplate* row = EnemyConfig::GetDataByKey(enemyID);
    if (!row) {
        LogModule::Error(std::string(who) + ": no enemy row " + std::to_string(enemyID));
        return nullptr;
    }
    engine::SceneObject* object = AsyncLoadModule::GetLoadedResource<engine::SceneObject>(row->Address);
    if (!object) {
        LogModule::Error(std::string(who) + ": enemy " + std::to_string(enemyID) + " at \"" + row->Address +
                         "\" is not loaded");
        return nullptr;
    }
    auto* enemy = object->GetComponent<BaseEnemy>();
    if (!enemy) {
        LogModule::Error(std::string(who) + ": \"" + row->Address + "\" holds no enemy");
        // The caller gets null and never sees this object, so it has to be destroyed here or it
        // would remain in the scene.
        engine::SceneObject::Destroy(object);
        return nullptr;
    }
    if (engine::SceneObject* layer = SpawnEnemyModule::BattleLayer())
        object->SetParent(layer);
    // There is no spawn point on this path, so null is passed and the enemy is set up from its row
    // alone, after it has been placed under the battle layer if there is one.
    enemy->InitializeBySpawnPoint(nullptr, row);
    return enemy;
}
