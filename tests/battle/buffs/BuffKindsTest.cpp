/*
 * Runs one table of buff kinds through two life cycles: a normal one with a second application
 * halfway, and one cut short by the holder's death. Each entry of KINDS names a row of KIND_ROWS
 * and gives the checks to run after the application, after the refresh and after the end. What all
 * kinds share, such as the aura, the buff count and the exact end frame, is checked in the tests
 * themselves. The cases of one test run in the same world, so the recorders are cleared and new
 * roles are made for each. A new kind needs a row and an entry whose end check holds for both
 * cycles.
 */
#include <functional>

#include <gtest/gtest.h>

#include "battle/buffs/BuffBase.h"
#include "support/LogCapture.h"
#include "tests/battle/buffs/BuffTestSupport.h"

using namespace bufftest;

namespace {

// One row per kind, each lasting 1000 ms and showing the lasting aura.
constexpr const char* KIND_ROWS = R"([
  {"ID": 8101, "BuffType": 1, "Duration": 1000, "Effect": 9007, "Param1": "1", "Param2": "0", "Param3": "-0.5"},
  {"ID": 8103, "BuffType": 3, "Duration": 1000, "Effect": 9007},
  {"ID": 8104, "BuffType": 4, "Duration": 1000, "Effect": 9007, "Param1": "3001", "Param2": "1.5,-2", "Param3": "90"},
  {"ID": 8105, "BuffType": 5, "Duration": 1000, "Effect": 9007},
  {"ID": 8106, "BuffType": 6, "Duration": 1000, "Effect": 9007, "Param1": "5"},
  {"ID": 8107, "BuffType": 7, "Duration": 1000, "Effect": 9007},
  {"ID": 8108, "BuffType": 8, "Duration": 1000, "Effect": 9007, "Param1": "500", "Param2": "3"},
  {"ID": 8109, "BuffType": 9, "Duration": 1000, "Effect": 9007, "Param1": "6"},
  {"ID": 8110, "BuffType": 10, "Duration": 1000, "Effect": 9007},
  {"ID": 8111, "BuffType": 11, "Duration": 1000, "Effect": 9007, "Param1": "3101", "Param2": "3102"},
  {"ID": 8112, "BuffType": 12, "Duration": 1000, "Effect": 9007, "Param1": "2", "Param2": "4"},
  {"ID": 8113, "BuffType": 13, "Duration": 1000, "Effect": 9007},
  {"ID": 8114, "BuffType": 14, "Duration": 1000, "Effect": 9007},
  {"ID": 8115, "BuffType": 15, "Duration": 1000, "Effect": 9007, "Param1": "3001,3002,3003", "Param2": "b1,b2",
   "Param3": "300"},
  {"ID": 8116, "BuffType": 16, "Duration": 1000, "Effect": 9007},
  {"ID": 8117, "BuffType": 17, "Duration": 1000, "Effect": 9007, "Param1": "8116"},
  {"ID": 8118, "BuffType": 18, "Duration": 1000, "Effect": 9007, "Param1": "3"},
  {"ID": 8119, "BuffType": 19, "Duration": 1000, "Effect": 9007, "Param1": "8113,8110"},
  {"ID": 8120, "BuffType": 101, "Duration": 1000, "Effect": 9007}
])";

// Looks for the row ID and not the type, so a buff given by another buff, such as 8116 from the
// carrier 8117, can be told apart by its row.
bool Holds(TestRole& role, int buffID) {
    for (std::size_t i = 0; i < role.Buffs().Count(); ++i)
        if (role.Buffs().At(i)->BuffID() == buffID)
            return true;
    return false;
}

// The pointer is not owned by the caller. The refresh check compares it with a later one to see
// that the same buff object was kept.
BuffBase* Held(TestRole& role, int buffID) {
    for (std::size_t i = 0; i < role.Buffs().Count(); ++i)
        if (role.Buffs().At(i)->BuffID() == buffID)
            return role.Buffs().At(i);
    return nullptr;
}

using Check = std::function<void(TestRole& owner, TestRole& player)>;
// A real function that does nothing, because calling an empty std::function throws, and the tests
// call each check without asking whether it is set.
const Check NOTHING = [](TestRole&, TestRole&) {};

// For kinds that leave no changed stat to read on the role, holding the type is the check. Both
// arguments are captured by value, since the returned function lives on in KINDS after this call
// has returned.
Check Marks(EnumBuffType type, bool held) {
    return [type, held](TestRole& owner, TestRole&) { EXPECT_EQ(owner.ContainsBuffOfType(type), held); };
}

// The ended check is shared by both tests, and the death test applies the buff once and runs only
// 10 frames before the death. It may therefore ask for limits, such as at most one hit, but not
// for exact counts that need the refresh. An entry may leave out restarts; only the stun sets it
// to false.
struct KindCase {
    const char* name;
    int buffID;
    // Undefined makes GetBuffTarget return null, as it does for the player role.
    EnumBuffTargetKind ownerKind;
    Check applied;        // right after the first application
    Check refreshed;      // after half its time and a second application
    Check ended;          // after its end, every changed stat back (also after a death mid-buff)
    bool restarts = true; // a second application restarts its time
};

const KindCase KINDS[] = {
    {"speed", 8101, EnumBuffTargetKind::NormalEnemy,
     [](TestRole& o, TestRole&) { EXPECT_FLOAT_EQ(o.Info().RealMoveSpeed(), 1); },
     [](TestRole& o, TestRole&) { EXPECT_FLOAT_EQ(o.Info().RealMoveSpeed(), 1); }, // no stacking
     [](TestRole& o, TestRole&) {
         // The two parts of the change are checked as well as the resulting speed, so that
         // leftovers which happen to cancel out are not missed.
         EXPECT_FLOAT_EQ(o.Info().RealMoveSpeed(), 2);
         EXPECT_FLOAT_EQ(o.Info().MoveSpeedChangeRatio(), 0);
         EXPECT_FLOAT_EQ(o.Info().MoveSpeedAddOn(), 0);
     }},
    {"escalating damage", 8103, EnumBuffTargetKind::NormalEnemy,
     [](TestRole& o, TestRole&) { EXPECT_TRUE(o.Hits.empty()); },
     [](TestRole& o, TestRole&) {
         // The first application deals nothing and the second deals 2, so exactly one hit is due
         // by now. In the death test there is no second application, which is why the ended check
         // allows zero hits too.
         ASSERT_EQ(o.Hits.size(), 1u);
         EXPECT_EQ(o.Hits[0].Damage, 2);
         EXPECT_EQ(o.Hits[0].SkillCaster, nullptr);
     },
     [](TestRole& o, TestRole&) { EXPECT_LE(o.Hits.size(), 1u); }},
    {"spawner", 8104, EnumBuffTargetKind::NormalEnemy,
     [](TestRole&, TestRole&) {
         // The spawn happens on application, at the position in Param2 and the angle in Param3. A
         // second application spawns again, which is why the refreshed check expects 2.
         ASSERT_EQ(g_spawns.size(), 1u);
         EXPECT_EQ(g_spawns[0].enemyID, 3001);
         EXPECT_FLOAT_EQ(g_spawns[0].position.x, 1.5f);
         EXPECT_FLOAT_EQ(g_spawns[0].position.y, -2);
         EXPECT_FLOAT_EQ(g_spawns[0].angle, 90);
         EXPECT_FALSE(g_spawns[0].underBattleLayer);
     },
     [](TestRole&, TestRole&) { EXPECT_EQ(g_spawns.size(), 2u); }, NOTHING},
    {"summon wave zero", 8105, EnumBuffTargetKind::NormalEnemy,
     [](TestRole&, TestRole&) { EXPECT_EQ(g_summons, 1); },
     [](TestRole&, TestRole&) { EXPECT_EQ(g_summons, 2); }, NOTHING},
    {"invisible", 8106, EnumBuffTargetKind::NormalEnemy,
     [](TestRole& o, TestRole&) {
         // The owner stands 10 from the player, beyond the 5 of Param1, so it fades at once.
         EXPECT_FLOAT_EQ(o.Alpha, 0.5f);
         EXPECT_FALSE(o.IsAttackable());
     },
     [](TestRole& o, TestRole&) { EXPECT_FALSE(o.IsAttackable()); },
     [](TestRole& o, TestRole&) {
         // Has to hold after a death as well, when the buff is ended by Deinitialize and not by
         // its time.
         EXPECT_FLOAT_EQ(o.Alpha, 1);
         EXPECT_TRUE(o.IsAttackable());
     }},
    {"anti-invisible", 8107, EnumBuffTargetKind::NormalEnemy, Marks(EnumBuffType::AntiInvisible, true),
     Marks(EnumBuffType::AntiInvisible, true), Marks(EnumBuffType::AntiInvisible, false)},
    {"damage over time", 8108, EnumBuffTargetKind::NormalEnemy,
     [](TestRole& o, TestRole&) { EXPECT_TRUE(o.Hits.empty()); },
     [](TestRole& o, TestRole&) { EXPECT_LE(o.Hits.size(), 1u); },
     [](TestRole& o, TestRole&) {
         // Checks whatever hits were recorded, as their number depends on the test. The period of
         // 500 ms is 30 frames, so in the death test, which stops after 10, the list is empty and
         // nothing is compared.
         for (const DamageResult& hit : o.Hits) {
             EXPECT_EQ(hit.SkillCaster, nullptr);
             EXPECT_EQ(hit.HitTarget, nullptr);
             EXPECT_TRUE(hit.IsHitted);
             EXPECT_EQ(hit.Damage, 3);
         }
     }},
    {"blow away", 8109, EnumBuffTargetKind::NormalEnemy,
     [](TestRole& o, TestRole&) { EXPECT_FLOAT_EQ(o.GetTransform().Position().x, 10); },
     [](TestRole& o, TestRole&) { EXPECT_GT(o.GetTransform().Position().x, 10.5f); },
     [](TestRole& o, TestRole&) { EXPECT_FLOAT_EQ(o.GetTransform().Position().y, 0); }},
    {"confused", 8110, EnumBuffTargetKind::NormalEnemy, Marks(EnumBuffType::Confused, true),
     Marks(EnumBuffType::Confused, true), Marks(EnumBuffType::Confused, false)},
    {"chickenize", 8111, EnumBuffTargetKind::NormalEnemy,
     [](TestRole& o, TestRole&) {
         // Fatal, because the next lines read the first entry.
         ASSERT_EQ(g_chickens.size(), 1u);
         EXPECT_EQ(g_chickens[0].first, 3101);
         EXPECT_EQ(g_chickens[0].second, &o);
     },
     [](TestRole&, TestRole&) { EXPECT_EQ(g_chickens.size(), 1u); }, // once only
     [](TestRole&, TestRole&) { EXPECT_EQ(g_chickens.size(), 1u); }},
    {"explosion at death", 8112, EnumBuffTargetKind::NormalEnemy,
     Marks(EnumBuffType::ExplosionWhenDeath, true), Marks(EnumBuffType::ExplosionWhenDeath, true),
     Marks(EnumBuffType::ExplosionWhenDeath, false)},
    {"stun", 8113, EnumBuffTargetKind::NormalEnemy, Marks(EnumBuffType::Stun, true),
     Marks(EnumBuffType::Stun, true), Marks(EnumBuffType::Stun, false), false},
    {"crawled", 8114, EnumBuffTargetKind::NormalEnemy, Marks(EnumBuffType::Crawled, true),
     Marks(EnumBuffType::Crawled, true), Marks(EnumBuffType::Crawled, false)},
    {"batch spawner", 8115, EnumBuffTargetKind::NormalEnemy,
     [](TestRole&, TestRole&) { EXPECT_TRUE(g_spawns.empty()); }, // the first comes on the first update
     [](TestRole&, TestRole&) { EXPECT_EQ(g_spawns.size(), 2u); },
     [](TestRole&, TestRole&) {
         // The gap of 300 ms is 18 frames, so at the refresh after 30 frames two spawns have come,
         // at frames 1 and 18. The total at the end differs between the two tests, so only the
         // layer is checked here.
         for (const Spawn& spawn : g_spawns)
             EXPECT_TRUE(spawn.underBattleLayer);
     }},
    {"fragile protection", 8116, EnumBuffTargetKind::Undefined, Marks(EnumBuffType::FragileProtection, true),
     Marks(EnumBuffType::FragileProtection, true), Marks(EnumBuffType::FragileProtection, false)},
    {"protection carrier", 8117, EnumBuffTargetKind::NormalEnemy,
     [](TestRole&, TestRole& p) { EXPECT_FALSE(Holds(p, 8116)); },
     [](TestRole&, TestRole& p) { EXPECT_FALSE(Holds(p, 8116)); },
     [](TestRole&, TestRole& p) { EXPECT_TRUE(Holds(p, 8116)); }},
    {"recovery", 8118, EnumBuffTargetKind::NormalEnemy,
     [](TestRole& o, TestRole&) { EXPECT_EQ(o.Info().HealthPoint(), 12); }, // 10 + 3, up to the limit
     [](TestRole& o, TestRole&) { EXPECT_EQ(o.Info().HealthPoint(), 12); },
     [](TestRole&, TestRole&) { EXPECT_TRUE(g_healed.empty()); }}, // not the player
    {"group", 8119, EnumBuffTargetKind::NormalEnemy,
     [](TestRole& o, TestRole&) { EXPECT_TRUE(Holds(o, 8113) && Holds(o, 8110)); },
     [](TestRole& o, TestRole&) { EXPECT_TRUE(Holds(o, 8110)); },
     [](TestRole& o, TestRole&) { EXPECT_FALSE(Holds(o, 8110)); }},
    {"immortal", 8120, EnumBuffTargetKind::Undefined, Marks(EnumBuffType::Immortal, true),
     Marks(EnumBuffType::Immortal, true), Marks(EnumBuffType::Immortal, false)},
};

class BuffKindsTest : public BuffTest {
protected:
    // The showing is over and its object parked, or already serving a later showing (the
    // carrier's end gives the player a buff with the same aura at once).
    static bool IsHandedBack(const EffectHandle& aura) {
        // If the handle has no object, effect is null and the answer is false: a lost object does
        // not count as handed back.
        const EffectObject* effect = aura.Object ? aura.Object->GetComponent<EffectObject>() : nullptr;
        // An unresolved handle alone would not be enough, as it says only that this showing is
        // over. The object must also be found in the pool, or in use under another serial.
        return EffectModule::Resolve(aura) == nullptr && effect &&
               (IsParked(aura) || (effect->IsTaken() && effect->Serial() != aura.Serial));
    }

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartWith(KIND_ROWS)); }

    // Setup makes the limit equal to the health of 10, which would leave recovery nothing to heal.
    // With a limit of 12 the heal of 3 shows both the gain and the cut: 13 becomes 12.
    TestRole* Owner(const KindCase& c) {
        TestRole* owner = MakeRole(c.ownerKind);
        owner->Info().SetMaxHealthPoint(12);
        return owner;
    }
    // StartWith clears the recorders once per test, but each test loops over all kinds, and checks
    // such as exactly two spawns count from zero.
    void ClearWorld() {
        g_spawns.clear();
        g_chickens.clear();
        g_summons = 0;
        g_healed.clear();
    }
};

// Applies each kind, refreshes it after 30 frames, and then follows it to its exact last frame.
TEST_F(BuffKindsTest, EachKindAppliesRefreshesWithoutStackingAndRestoresWhatItChangedAtItsEnd) {
    // Stands outside the loop so that one guard covers all kinds.
    testsupport::ExpectErrors summon({"summon active!!"});
    for (const KindCase& c : KINDS) {
        SCOPED_TRACE(c.name);
        ClearWorld();
        // A new player for each case, so that a buff given to an earlier one by the carrier cannot
        // be found on this one.
        TestRole& thePlayer = *MakePlayer();
        TestRole& owner = *Owner(c);
        owner.AddOnBuff(c.buffID);
        BuffBase* buff = Held(owner, c.buffID);
        ASSERT_NE(buff, nullptr);
        const EffectHandle aura = buff->ShownEffect();
        EXPECT_NE(EffectModule::Resolve(aura), nullptr);
        EXPECT_EQ(aura.Object->Parent(), owner.GetSceneObject());
        c.applied(owner, thePlayer);

        Frames(30);
        const std::size_t count = owner.Buffs().Count();
        owner.AddOnBuff(c.buffID);
        // An unchanged count together with the same pointer means that the buff was refreshed in
        // place, neither stacked nor replaced. The group kind holds further buffs, so the count is
        // compared with the one before and not with 1.
        EXPECT_EQ(owner.Buffs().Count(), count);
        EXPECT_EQ(Held(owner, c.buffID), buff);
        // Elapsed time is in seconds. A restart sets it back to 0; the stun keeps the 0.5 it
        // gathered over 30 frames.
        EXPECT_NEAR(buff->ElapsedTime(), c.restarts ? 0 : 0.5f, 1e-4f);
        c.refreshed(owner, thePlayer);

        // 1000 ms after its last restart, not a frame earlier.
        const int left = c.restarts ? 60 : 30;
        // Most kinds end at frame 30 + 60 = 90, the stun at 30 + 30 = 60.
        Frames(left - 1);
        EXPECT_TRUE(Holds(owner, c.buffID));
        Frames(1);
        EXPECT_FALSE(Holds(owner, c.buffID));
        EXPECT_TRUE(IsHandedBack(aura));
        // Gives anything that comes late a chance to show. The number has to stay below 60, or the
        // 8116 that the carrier gave the player would have run out before its check.
        Frames(10);
        c.ended(owner, thePlayer);
    }
}

// Ends each buff through Deinitialize after 10 of its 60 frames, and then runs on to see that
// nothing of it still acts.
TEST_F(BuffKindsTest, TheHoldersDeathMidBuffEndsEachKindCleanly) {
    testsupport::ExpectErrors summon({"summon active!!"});
    for (const KindCase& c : KINDS) {
        SCOPED_TRACE(c.name);
        ClearWorld();
        TestRole& thePlayer = *MakePlayer();
        TestRole& owner = *Owner(c);
        owner.AddOnBuff(c.buffID);
        const EffectHandle aura = Held(owner, c.buffID)->ShownEffect();
        Frames(10);
        // Kept from before the death, because some kinds may already have hit by then; only later
        // hits are wrong.
        const std::size_t hits = owner.Hits.size();
        // The role dies and tears its buffs down.
        owner.Info().SetHealthPoint(0);
        // Called by hand, since setting the health directly does not go through GetDamage and
        // TearDownOnDeath is off.
        owner.Buffs().Deinitialize();
        EXPECT_EQ(owner.Buffs().Count(), 0u);
        EXPECT_TRUE(IsHandedBack(aura));
        // A carrier's death gives the player the carried buff.
        EXPECT_EQ(Holds(thePlayer, 8116), c.buffID == 8117);
        // A full buff duration, so any hit still pending would fall in it. It also uses up the
        // 8116 given to the player, so the carrier's ended check could no longer hold and is left
        // out below.
        Frames(60);
        EXPECT_EQ(owner.Hits.size(), hits);
        // What was given before the death stays given; nothing comes after it.
        if (c.buffID != 8117 && c.buffID != 8118)
            c.ended(owner, thePlayer);
    }
}

} // namespace
