/*
 * Checks how a role's buff container adds, ticks, finds, removes and tears down buffs, using small
 * config rows and real frames. Buffs are added by id: the factory builds one from its row, and the
 * container then ticks it until its time is over. The list's order is part of what is tested,
 * because ticking runs from the newest buff to the oldest while buffs may leave, add others or
 * kill their holder. Groups and carried buffs add further buffs from inside the container's own
 * calls, which is where the recursion and teardown cases come from.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "battle/buffs/BuffBase.h"
#include "battle/buffs/BuffFactory.h"
#include "battle/buffs/DamageBuff.h"
#include "battle/buffs/StunBuff.h"
#include "support/LogCapture.h"
#include "tests/battle/buffs/BuffTestSupport.h"

using namespace bufftest;

namespace {

// Ids 84xx are well-formed rows, 83xx are groups that lead back to themselves, and 82xx each hold
// a malformed parameter. In the type 8 rows Param1 is the time between hits in milliseconds and
// Param2 the damage. In type 19 rows Param1 lists the members.
constexpr const char* ROWS = R"([
  {"ID": 8401, "BuffType": 8, "Duration": 1000, "Effect": 9007, "Param1": "500", "Param2": "1"},
  {"ID": 8402, "BuffType": 8, "Duration": 500, "Effect": 9007, "Param1": "500", "Param2": "2"},
  {"ID": 8403, "BuffType": 8, "Duration": 1000, "Effect": 9007, "Param1": "500", "Param2": "3"},
  {"ID": 8404, "BuffType": 1, "Duration": 5000, "Effect": 9007, "Param1": "1", "Param2": "1", "Param3": "0.5"},
  {"ID": 8405, "BuffType": 13, "Duration": 5000, "Effect": 0},
  {"ID": 8406, "BuffType": 13, "Duration": 5000, "Effect": 0},
  {"ID": 8407, "BuffType": 17, "Duration": 500, "Param1": "8405"},
  {"ID": 8410, "BuffType": 2, "Duration": 1000},
  {"ID": 8411, "BuffType": 0, "Duration": 1000},
  {"ID": 8412, "BuffType": 101, "Duration": 500},
  {"ID": 8413, "BuffType": 19, "Duration": 1000, "Param1": "8405,8406"},
  {"ID": 8301, "BuffType": 19, "Duration": 1000, "Param1": "8301,8405"},
  {"ID": 8302, "BuffType": 19, "Duration": 1000, "Param1": "8303"},
  {"ID": 8303, "BuffType": 19, "Duration": 1000, "Param1": "8302,8406"},
  {"ID": 8201, "BuffType": 8, "Duration": 1000, "Param1": "fast", "Param2": "3"},
  {"ID": 8202, "BuffType": 4, "Duration": 1000, "Param1": "3001", "Param2": "1.5", "Param3": "0"},
  {"ID": 8203, "BuffType": 19, "Duration": 1000, "Param1": "8405,,8406"},
  {"ID": 8204, "BuffType": 6, "Duration": 1000, "Param1": ""},
  {"ID": 8205, "BuffType": 1, "Duration": 1000, "Param1": "1", "Param2": "0", "Param3": "half"},
  {"ID": 8206, "BuffType": 15, "Duration": 1000, "Param1": "3001", "Param2": "b1", "Param3": "0.3"}
])";

class BuffContainerTest : public BuffTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartWith(ROWS)); }
};

// Damage values in the order the role received them, which shows the order in which buffs ticked.
std::vector<int> Damages(const TestRole& role) {
    std::vector<int> damages;
    for (const DamageResult& hit : role.Hits)
        damages.push_back(hit.Damage);
    return damages;
}

// Ids in list order from index 0, the oldest entry.
std::vector<int> Ids(TestRole& role) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < role.Buffs().Count(); ++i)
        ids.push_back(role.Buffs().At(i)->BuffID());
    return ids;
}

// The three rows hit for 1, 2 and 3, so the damage list names the buff behind each hit. Altogether
// they deal 10, and the role has 20 so that it lives through both passes.
TEST_F(BuffContainerTest, TicksFromTheLastBuffToTheFirstAndAnEndingBuffLeavesDuringThePass) {
    TestRole& role = *MakeRole(EnumBuffTargetKind::NormalEnemy, 20);
    for (int id : {8401, 8402, 8403})
        role.AddOnBuff(id);
    EXPECT_EQ(Ids(role), (std::vector<int>{8401, 8402, 8403}));
    // At 0.5 s all three hit, newest first; the 500 ms one ends in the same pass.
    Frames(30);
    EXPECT_EQ(Damages(role), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Ids(role), (std::vector<int>{8401, 8403}));
    // At 1 s the two remaining buffs hit once more and then end. A hit that falls due on a buff's
    // last frame still lands.
    Frames(30);
    EXPECT_EQ(Damages(role), (std::vector<int>{3, 2, 1, 3, 1}));
    EXPECT_TRUE(Ids(role).empty());
}

TEST_F(BuffContainerTest, QueriesAndRemovalByType) {
    TestRole& role = *MakeRole(EnumBuffTargetKind::NormalEnemy, 20);
    for (int id : {8405, 8401, 8406})
        role.AddOnBuff(id);
    // Two stuns are held, and the query gives the one added first.
    EXPECT_EQ(role.Buffs().GetBuffByType(EnumBuffType::Stun)->BuffID(), 8405);
    EXPECT_TRUE(role.Buffs().ContainsBuffOfType(EnumBuffType::Stun));
    // The damage-over-time kind reports no type of its own, but is found by its class.
    EXPECT_FALSE(role.Buffs().ContainsBuffOfType(EnumBuffType::DamageBuff));
    EXPECT_TRUE(role.Buffs().ContainsBuffOfType<DamageBuff>());
    // Index 1 is the damage buff 8401. Its effect handle is kept now because the buff will be gone
    // when the parking is checked.
    const EffectHandle aura = role.Buffs().At(1)->ShownEffect();
    // Removes all buffs of the type: 8405 and 8406 both go, on either side of 8401 in the list.
    role.Buffs().RemoveBuffByType(EnumBuffType::Stun);
    EXPECT_EQ(Ids(role), (std::vector<int>{8401}));
    EXPECT_FALSE(role.Buffs().ContainsBuffOfType<StunBuff>());
    // The damage buff reports Undefined as its type, so this call is the one that removes it.
    role.Buffs().RemoveBuffByType(EnumBuffType::Undefined);
    EXPECT_TRUE(Ids(role).empty());
    EXPECT_TRUE(IsParked(aura));
}

// The role answers "holds a buff of the type" with a quick no first; after every change of the
// list the answer must be the walk of the list, for every type, the ones past the bits too.
TEST_F(BuffContainerTest, TheRolesTypeQueryMatchesTheListAfterEveryChange) {
    TestRole& role = *MakeRole(EnumBuffTargetKind::NormalEnemy, 20);
    // The slow reference answer, read from the list itself, against which the role's own query is
    // compared.
    const auto walk = [&](EnumBuffType type) {
        for (std::size_t i = 0; i < role.Buffs().Count(); ++i)
            if (role.Buffs().At(i)->BuffType() == type)
                return true;
        return false;
    };
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on each other and must run in this order. The 500 ms immortal is gone after
    // 31 frames, while the stun and the 1000 ms damage buff are still held for the step after it.
    const std::vector<Step> steps = {
        {"none held", [] {}},
        {"a stun, a typeless damage and an immortal", [&] {
             for (int id : {8405, 8401, 8412})
                 role.AddOnBuff(id);
         }},
        {"the immortal's time is over", [&] { Frames(31); }},
        {"the stun removed by type", [&] { role.Buffs().RemoveBuffByType(EnumBuffType::Stun); }},
        {"a group with its two stuns", [&] { role.AddOnBuff(8413); }},
        {"torn down", [&] { role.Buffs().Deinitialize(); }},
    };
    std::vector<EnumBuffType> types;
    // Goes through every number up to Group, so types that no step ever holds are asked for as
    // well.
    for (int value = 0; value <= static_cast<int>(EnumBuffType::Group); ++value)
        types.push_back(static_cast<EnumBuffType>(value));
    // Immortal lies beyond Group (its row uses 101), so the loop above does not reach it.
    types.push_back(EnumBuffType::Immortal);
    // Counts the yes answers over all steps. Without it the test could pass with both sides always
    // saying no.
    int held = 0;
    for (const Step& step : steps) {
        step.change();
        for (EnumBuffType type : types) {
            EXPECT_EQ(role.ContainsBuffOfType(type), walk(type)) << step.what << ", type " << static_cast<int>(type);
            held += walk(type) ? 1 : 0;
        }
    }
    EXPECT_GT(held, 4) << "the steps held buffs of several types";
}

TEST_F(BuffContainerTest, RowsWithoutClassOrRowBuildNothing) {
    // 8410 and 8411 have rows but no buff class for their type, while 9999 and 0 have no row. Both
    // kinds must give null from the factory and leave the container empty.
    for (int id : {8410, 8411, 9999, 0}) {
        EXPECT_EQ(BuffFactory::Generate(id), nullptr) << id;
        TestRole& role = *MakeRole(EnumBuffTargetKind::NormalEnemy);
        role.Buffs().AddBuff(id);
        EXPECT_EQ(role.Buffs().Count(), 0u) << id;
    }
}

TEST_F(BuffContainerTest, AMalformedParameterSkipsTheBuffWithOneLineNamingRowAndField) {
    struct Case {
        int id;
        const char* field;
    };
    // Pairs each row with the field its error must name. Row 8201 has a word where a number
    // belongs, and 8203 has a gap in its list of ids.
    const Case cases[] = {{8201, "Param1"}, {8202, "Param2"}, {8203, "Param1"},
                          {8204, "Param1"}, {8205, "Param3"}, {8206, "Param3"}};
    for (const Case& c : cases) {
        const std::string key = "key " + std::to_string(c.id);
        // A new capture for each case, so the count of exactly one error belongs to this row
        // alone.
        testsupport::ExpectErrors expected({key});
        TestRole& role = *MakeRole(EnumBuffTargetKind::NormalEnemy);
        EXPECT_NO_THROW(role.AddOnBuff(c.id));
        EXPECT_EQ(role.Buffs().Count(), 0u) << c.id;
        // A frame is run afterwards to show that the role still ticks normally after the refused
        // buff.
        EXPECT_NO_THROW(Frames(1));
        ASSERT_EQ(expected.Errors(), 1u) << expected.Dump();
        EXPECT_TRUE(expected.HasError({"BuffTemplate", key, std::string("field \"") + c.field + "\""}))
            << expected.Dump();
    }
}

TEST_F(BuffContainerTest, AGroupThatListsItselfDoesNotRecurse) {
    testsupport::ExpectErrors expected({"buff 8301 not added"});
    TestRole& role = *MakeRole(EnumBuffTargetKind::NormalEnemy);
    role.AddOnBuff(8301);
    // The group enters the list after its members, so 8405 comes first. The inner 8301 is refused
    // while the outer one is still being added, which gives the single error.
    EXPECT_EQ(Ids(role), (std::vector<int>{8405, 8301}));
    EXPECT_EQ(expected.Errors(), 1u);
    // Applied again, it restarts and gives its members again, still without recursing.
    role.AddOnBuff(8301);
    // Adding a buff that is already held does not make a second entry: still two ids, with one
    // more refusal logged.
    EXPECT_EQ(Ids(role), (std::vector<int>{8405, 8301}));
    EXPECT_EQ(expected.Errors(), 2u);
}

TEST_F(BuffContainerTest, ARingOfGroupsEnds) {
    testsupport::ExpectErrors expected({"buff 8302 not added"});
    TestRole& role = *MakeRole(EnumBuffTargetKind::NormalEnemy);
    role.AddOnBuff(8302);
    // 8302 adds 8303, which tries 8302 again and is refused, then adds 8406. The list fills from
    // the inside out: 8406, 8303, 8302.
    EXPECT_EQ(Ids(role), (std::vector<int>{8406, 8303, 8302}));
    EXPECT_EQ(expected.Errors(), 1u);
}

TEST_F(BuffContainerTest, AHolderKilledByItsOwnBuffInThePassEndsEveryBuffOnce) {
    TestRole& role = *MakeRole(EnumBuffTargetKind::NormalEnemy, 3);
    // Makes the role tear down its buffs as soon as it dies, which here happens in the middle of
    // the container's tick.
    role.TearDownOnDeath = true;
    for (int id : {8404, 8401, 8403})
        role.AddOnBuff(id);
    EXPECT_FLOAT_EQ(role.Info().RealMoveSpeed(), 4); // (1 + 0.5) * 2 + 1
    // The handles are collected while the buffs exist, since the list is empty after the death.
    std::vector<EffectHandle> auras;
    for (std::size_t i = 0; i < role.Buffs().Count(); ++i)
        auras.push_back(role.Buffs().At(i)->ShownEffect());
    // The newest hits for 3 and kills; the teardown inside the pass ends the other two unticked.
    Frames(30);
    // 8401 was also due to hit for 1 at 0.5 s. Its missing hit shows that the pass stopped
    // touching buffs after the teardown.
    EXPECT_EQ(Damages(role), (std::vector<int>{3}));
    EXPECT_TRUE(role.Hits[0].IsKilledAfterDamage);
    EXPECT_EQ(role.Buffs().Count(), 0u);
    // The speed is back at its base of 2, so 8404 took back its change although it was ended
    // early.
    EXPECT_FLOAT_EQ(role.Info().RealMoveSpeed(), 2);
    for (const EffectHandle& aura : auras)
        EXPECT_TRUE(IsParked(aura));
    EXPECT_EQ(GameObjectPool::ParkedCount(AURA), 3u);
    // A second teardown finds nothing to end, and nothing more happens.
    role.Buffs().Deinitialize();
    // A full second would bring more hits from 8401 or 8403 if either were still ticking.
    Frames(60);
    EXPECT_EQ(role.Hits.size(), 1u);
    EXPECT_EQ(GameObjectPool::ParkedCount(AURA), 3u);
}

TEST_F(BuffContainerTest, ABuffGivenWhileTheHolderIsTornDownIsRefused) {
    // The player carries for itself: losing the carrier at its end gives the carried buff, losing
    // it in the player's own teardown does not.
    TestRole& thePlayer = *MakePlayer();
    thePlayer.AddOnBuff(8407);
    // 500 ms is 30 frames: 8407 runs out and gives 8405, the id in its Param1.
    Frames(30);
    EXPECT_EQ(Ids(thePlayer), (std::vector<int>{8405}));
    thePlayer.AddOnBuff(8407);
    // This ends 8407 as well, but the 8405 it would give is refused because the teardown is still
    // running. Otherwise the list would not be empty afterwards.
    thePlayer.Buffs().Deinitialize();
    EXPECT_TRUE(Ids(thePlayer).empty());
    // The container takes buffs again once the teardown is over.
    thePlayer.AddOnBuff(8406);
    EXPECT_EQ(Ids(thePlayer), (std::vector<int>{8406}));
}

} // namespace
