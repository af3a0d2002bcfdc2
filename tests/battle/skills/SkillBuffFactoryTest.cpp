/*
 * Checks how a buff id becomes a buff object through its config row, and that a skill whose damage
 * window has a kind the code does not know plays to its end without effect. The first test asks
 * the factory directly; the second plays a whole skill and reads the shared journal and launch
 * list.
 */
#include <gtest/gtest.h>

#include "battle/buffs/BuffBase.h"
#include "battle/skills/SkillHelper.h"
#include "tests/battle/skills/SkillTestSupport.h"

namespace skilltest {
namespace {

using SkillBuffFactoryTest = SkillTest;

TEST_F(SkillBuffFactoryTest, BuffIdsBecomeBuffsOfTheirRowsKind) {
    Buffs(R"([{"ID": 8101, "BuffType": 13, "Duration": 1000}, {"ID": 8102, "BuffType": 2},
              {"ID": 8103, "BuffType": 101}])");
    struct Case {
        int buffID;
        bool built;
        EnumBuffType type;
    };
    const Case cases[] = {
        {8101, true, EnumBuffType::Stun},       {8103, true, EnumBuffType::Immortal},
        {8102, false, EnumBuffType::Undefined}, // a kind without a class
        {8999, false, EnumBuffType::Undefined}, // no row
        {0, false, EnumBuffType::Undefined},
    };
    // A failed build is a null pointer, without an exception, so callers have to test the result
    // before using it.
    for (const Case& c : cases) {
        std::unique_ptr<BuffBase> buff = SkillHelper::GenerateBuff(c.buffID);
        ASSERT_EQ(buff != nullptr, c.built) << c.buffID;
        if (!buff)
            continue;
        EXPECT_EQ(buff->BuffID(), c.buffID);
        EXPECT_EQ(buff->BuffType(), c.type);
    }
}

// The row has a buff for the caster, a bullet and all muzzles, and a hostile role stands 1 away
// from a caster whose attack collider is made with 2. Anything a known window does would leave a
// trace, so silence comes from kind 7 alone.
TEST_F(SkillBuffFactoryTest, AWindowOfAnUnknownKindDoesNothing) {
    Skills(R"([{"ID": 1, "Duration": 300, "DamageCheckType": 7, "DamageCheckDuration": 200, "Buff": 8101,
                "BulletID": 40001, "ShootPoint": -1}])");
    Buffs(R"([{"ID": 8101, "BuffType": 13, "Target": 1}])");
    Bullets(R"([{"ID": 40001, "AssetAddress": "Bullet/Shot"}])");
    TestRole* caster = MakeRole("caster", {0, 0, 0}, EnumSideType::Enemy);
    GiveAttackCollider(caster, 2);
    MakeRole("near", {1, 0, 0}, EnumSideType::Player);
    AddMuzzle(caster, {1, 0, 0});
    SkillBase* skill = ReadySkill(1, caster);
    skill->UseSkill();
    g_journal.clear();
    RunToEnd(skill);
    EXPECT_TRUE(g_journal.empty());
    EXPECT_TRUE(g_launches.empty());
}

} // namespace
} // namespace skilltest
