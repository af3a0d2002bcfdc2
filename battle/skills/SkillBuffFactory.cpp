// The buff-making part of SkillHelper: the type-to-class table lives with the buffs.
#include "battle/buffs/BuffFactory.h"
#include "battle/skills/SkillHelper.h"

std::unique_ptr<BuffBase> SkillHelper::GenerateBuff(int buffID) {
    return BuffFactory::Generate(buffID);
}
