// The preloading half of SkillHelper.
#include <string>
#include <string_view>

#include "battle/animation/AnimationHelper.h"
#include "battle/animation/EffectHelper.h"
#include "battle/buffs/EnumBuffType.h"
#include "battle/skills/PreloadVisit.h"
#include "battle/skills/SkillHelper.h"
#include "battle/world/BulletHelper.h"
#include "battle/world/SpawnEnemyHelper.h"
#include "framework/config/BuffParamFormat.h"
#include "framework/config/BuffTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/SkillTemplate.h"
#include "framework/core/LogModule.h"
#include "framework/sound/SoundModule.h"

namespace {

// A parameter that must be one id. A malformed one is the table's fault: the content check
// names it; here it is reported and skipped, so that one bad row does not stop a level's load.
int SingleId(const BuffTemplate& buff, const char* field, const std::string& text) {
    int id = 0;
    if (BuffParamFormat::ParseInt(text, id))
        return id;
    LogModule::Error("BuffTemplate row " + std::to_string(buff.ID) + ": " + field + " \"" + text +
                     "\" is not an id; nothing it names is preloaded");
    // 0 stands for no id; PreloadBuffResource returns at once on it.
    return 0;
}

// Every item of a comma list that is an id.
template <class Visit> void EachListedId(const std::string& list, Visit visit) {
    // Unlike SingleId, this drops a malformed item without a report: "12,x,7" visits 12 and 7. A
    // trailing comma leaves an empty rest, which ends the loop.
    std::string_view rest(list);
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        int id = 0;
        if (BuffParamFormat::ParseInt(rest.substr(0, comma), id))
            visit(id);
        // For the last item there is no comma, and substr has already taken the whole rest.
        // Without this break, npos + 1 would wrap to 0, nothing would be removed and the loop
        // would never end.
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
}

} // namespace

void SkillHelper::PreloadResource(int skillId) {
    if (skillId == 0)
        return;
    // Lives until the function returns, so it spans the nested buff preload below.
    const PreloadVisit::Scope visit;
    const SkillTemplate* row = SkillConfig::GetDataByKey(skillId);
    // The row is tested first, so an id without a row is not marked as visited.
    if (!row || !PreloadVisit::FirstVisit(PreloadVisit::Kind::Skill, skillId))
        return;
    PreloadBuffResource(row->Buff);
    AnimationHelper::PreloadResource(row->AnimationID);
    EffectHelper::PreloadEffect(row->HitEffect);
    SoundModule::RegisterToLoad(row->HitSound);
    BulletHelper::PreloadResource(row->BulletID);
}

void SkillHelper::PreloadBuffResource(int buffID) {
    if (buffID == 0)
        return;
    const PreloadVisit::Scope visit;
    const BuffTemplate* row = BuffConfig::GetDataByKey(buffID);
    // The visit is marked before the switch recurses. If buff 5 lists 6 and 6 lists 5, the second
    // arrival at 5 returns here instead of recursing forever.
    if (!row || !PreloadVisit::FirstVisit(PreloadVisit::Kind::Buff, buffID))
        return;
    // Needed whatever the buff's type; what the parameters mean depends on the type, so they are
    // read in the switch.
    EffectHelper::PreloadEffect(row->Effect);
    switch (static_cast<EnumBuffType>(row->BuffType)) {
    case EnumBuffType::Spawner:
        SpawnEnemyHelper::RegisterToLoad(SingleId(*row, "Param1", row->Param1));
        break;
    case EnumBuffType::Chickenize:
        // Each parameter is parsed by itself, so a malformed Param1 does not keep Param2 from
        // being registered.
        SpawnEnemyHelper::RegisterToLoad(SingleId(*row, "Param1", row->Param1));
        SpawnEnemyHelper::RegisterToLoad(SingleId(*row, "Param2", row->Param2));
        break;
    case EnumBuffType::BatchSpawner:
        EachListedId(row->Param1, [](int id) { SpawnEnemyHelper::RegisterToLoad(id); });
        break;
    case EnumBuffType::FragileProtectionCarrier:
        // The parameter names another buff, not an enemy, so it goes back through this function
        // and its visit check.
        PreloadBuffResource(SingleId(*row, "Param1", row->Param1));
        break;
    case EnumBuffType::Group:
        EachListedId(row->Param1, [](int id) { PreloadBuffResource(id); });
        break;
    default:
        break;
    }
}
