// The carrier: its armoured launches, the ten seconds it lies open, which hits cost it health,
// and the rows it cannot play by, frame by frame on a small row set and the shipped skeleton.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/AnimationController.h"
#include "battle/animation/AnimationTrackInfo.h"
#include "battle/buffs/EnumBuffType.h"
#include "battle/control/BattleMessages.h"
#include "battle/skills/SkillBase.h"
#include "enemies/bosses/mothership/MotherShip.h"
#include "engine/core/Transform.h"
#include "framework/config/AnimationTemplate.h"
#include "tests/enemies/EnemyTestSupport.h"
#include "tests/support/LogCapture.h"

namespace enemytest {
namespace {

using State = MotherShip::MotherShipState;

// Four rows that share one template. The first has both cut-scenes, the hurt, die and open
// animations and three skill columns; the others vary the number or kind of skills and have just
// an idle animation.
constexpr int BOSS = 2606;
constexpr int ONE_SKILL = 2607;
constexpr int NO_SKILLS = 2608;
constexpr int STRIKING = 2609;

// SkillUseLimit 5 and ExposeTime 3 deliberately differ from the two launches and ten seconds that
// the tests expect, so a schedule that followed the template would show. The template has no
// attack collider and no shoot points, and its hit collider sits 0.5 above the ship's own
// position.
std::string BossTemplate() {
    return R"({"name": "Mother", "components": [{"type": "MotherShip", "SkillUseLimit": 5, "ExposeTime": 3}],
      "children": [
        {"name": "Body", "scale": [0.65, 0.65, 1], "components": [
          {"type": "SkeletonAnimation", "skeleton": "Skeletons/MotherShip", "animation": "idle", "loop": true}]},
        {"name": "HitCollider", "layer": 10, "position": [0, 0.5, 0],
         "components": [{"type": "CircleCollider2D", "radius": 1.2}]}]})";
}

// The hook lambdas capture nothing, so they need a variable at namespace scope to write to. It
// outlives a single test and has to be cleared in SetUp.
inline std::vector<int> g_cutScenes;

class MotherShipTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The shipped skeleton is copied into the test's content under the name that the template
        // refers to, before StartWith is given that template.
        WriteContent("Skeletons/MotherShip.skel.json",
                     battletest::ReadSource("content/Skeletons/MotherShip.skel.json"));
        // Skills that do nothing but take their time: the schedule is what is under test.
        ASSERT_NO_FATAL_FAILURE(StartWith(
            R"([{"ID": 2606, "HP": 100, "Skill": 3601, "Skill2": 3602, "Skill3": 3603, "Address": "Enemy/Mother",
                 "EntranceCutScene": 81, "DeathCutScene": 82, "AnimationIdle": 1, "AnimationHurt": 2,
                 "AnimationDie": 3, "AnimationExtra": 4},
                {"ID": 2607, "HP": 100, "Skill": 3601, "Address": "Enemy/Mother", "AnimationIdle": 1},
                {"ID": 2608, "HP": 100, "Address": "Enemy/Mother", "AnimationIdle": 1},
                {"ID": 2609, "HP": 100, "Skill": 3604, "Skill2": 3604, "Address": "Enemy/Mother", "AnimationIdle": 1}])",
            {{"Enemy/Mother", BossTemplate()}},
            R"([{"ID": 3601, "AnimationID": 5, "InitialCD": 500, "Duration": 1000, "CoolDown": 1000},
                {"ID": 3602, "AnimationID": 6, "InitialCD": 500, "Duration": 1000, "CoolDown": 1000},
                {"ID": 3603, "AnimationID": 5, "InitialCD": 0, "Duration": 1000, "CoolDown": 0},
                {"ID": 3604, "AnimationID": 5, "InitialCD": 0, "Duration": 1000, "CoolDown": 500,
                 "DamageCheckType": 1, "DamageCheckStart": 0, "DamageCheckDuration": 1000}])"));
        // PlayedOn reports these IDs. Idle, die and open are the state rows on track 0; hit and
        // the two launches play on track 1, so the schedule test can follow track 0 without the
        // launches disturbing it.
        ASSERT_TRUE(_animations.ParseJson(R"([
            {"ID": 1, "Track": 0, "AnimationName": "idle", "Duration": 2000, "IsLoop": true},
            {"ID": 2, "Track": 1, "AnimationName": "hit", "Duration": 300, "IsResetDefault": true},
            {"ID": 3, "Track": 0, "AnimationName": "die", "Duration": 1600},
            {"ID": 4, "Track": 0, "AnimationName": "open", "Duration": 10000},
            {"ID": 5, "Track": 1, "AnimationName": "launch", "Duration": 1000, "IsResetDefault": true},
            {"ID": 6, "Track": 1, "AnimationName": "swarm", "Duration": 1000, "IsResetDefault": true}])",
                                          "AnimationTemplate"));
        g_cutScenes.clear();
        // The cut-scene hook records the ID and plays nothing. It has to be in place before a boss
        // is spawned, because the entrance is requested during the spawn.
        EnemyHooks hooks;
        hooks.PlaySound = [](int id) { g_sounds.push_back(id); };
        hooks.PlayCutScene = [](int id) { g_cutScenes.push_back(id); };
        EnemyHooks::Install(hooks);
        GameControlModule::AddMsgListener<BossHPChangedMessage>(&_bar, &HealthBar::OnChanged);
    }
    void TearDown() override {
        // Takes off the listener that points at _bar while the fixture member still exists, then
        // lets the base class tear down, the reverse of the order in SetUp.
        GameControlModule::RemoveMsgListener<BossHPChangedMessage>(&_bar, &HealthBar::OnChanged);
        EnemyTest::TearDown();
    }

    // No frame is run here, so the first Tick of a test is frame 1 of the schedule. The name of
    // the spawn point, mother_0, comes back as the boss's AttackerID.
    MotherShip* SpawnBoss(int id = BOSS) {
        return Spawn<MotherShip>(id, {0, 5, 0}, Point({0, 5, 0}, "mother_0"));
    }
    // The buff travels in the same hit as the damage, which lets a test check that armour stops
    // one and not the other.
    static void Hit(MotherShip* boss, int damage, int targetBuff = 0) {
        DamageResult hit;
        hit.Damage = damage;
        hit.TargetBuff = targetBuff;
        boss->GetDamage(hit);
    }
    // Frames until the boss is in the state, at most `limit`; how many it took (-1: never).
    int TickUntil(MotherShip* boss, State state, int limit) {
        // Counts from the frame after the call: a state entered on the very next Tick gives 1. A
        // boss that already is in the state still costs a frame.
        for (int i = 1; i <= limit; ++i) {
            Tick();
            if (boss->CurrentState() == state)
                return i;
        }
        return -1;
    }
    // Gives 0 for a track on which nothing has been played; row IDs start at 1, so the two cannot
    // be confused.
    static int PlayedOn(MotherShip* boss, int track) {
        const AnimationTrackInfo* info = boss->GetAnimationController()->Track(track);
        return info && info->Template() ? info->Template()->ID : 0;
    }
    // Which of the two skills launches is not fixed, so the tests ask whether some skill is
    // running. With no skills at all the answer is false.
    static bool AnyActive(MotherShip* boss) {
        for (const auto& skill : boss->Skills())
            if (skill->IsSkillActive())
                return true;
        return false;
    }
    // A fresh boss brought to its open state.
    MotherShip* OpenBoss() {
        // The full row opens on frame 212, well inside the limit of 400. TickUntil returns on the
        // frame of the change, so the caller gets the boss at the very start of its open time.
        MotherShip* boss = SpawnBoss();
        EXPECT_GT(TickUntil(boss, State::PhaseExpose, 400), 0);
        return boss;
    }

    HealthBar _bar;
    AnimationConfig _animations;
};

TEST_F(MotherShipTest, StartsArmouredWithTwoSkillsNoSideOfItsOwnAndItsEntrance) {
    // The entrance, the armoured state and the health are all checked before a single frame has
    // run.
    MotherShip* boss = SpawnBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->CurrentState(), State::PhaseAttack);
    EXPECT_EQ(boss->Skills().size(), 2u) << "it reads to Skill2 only";
    EXPECT_EQ(PlayedOn(boss, 0), 0) << "the state is set directly: no state animation at the start";
    EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), 100);
    EXPECT_EQ(boss->GetEnemyInfo()->MaxHealthPoint(), 100);
    // The row has no SPD, and the speed comes out as 0.
    EXPECT_FLOAT_EQ(boss->GetEnemyInfo()->MoveSpeed(), 0);
    EXPECT_EQ(SpawnEnemyModule::CurrentBoss(), boss);
    EXPECT_EQ(g_cutScenes, std::vector<int>{81});
    // The two queries answer differently on the same boss: SideType is Undefined while GetSide
    // reports Enemy, so one cannot replace the other.
    EXPECT_EQ(boss->SideType(), EnumSideType::Undefined);
    EXPECT_EQ(boss->GetSide(), EnumSideType::Enemy);
    EXPECT_EQ(boss->GetAttackValue(), 1);
    EXPECT_EQ(boss->AttackerID(), "mother_0");
    EXPECT_EQ(boss->SkillUseLimit, 5) << "read from the template, though the schedule keeps its own";
    EXPECT_FLOAT_EQ(boss->ExposeTime, 3);
    const engine::Vector3 hit = boss->GetHitPosition();
    EXPECT_NEAR(hit.y, 5.5f, 1e-4f) << "the hit collider's place, not its own";
}

// The attack state's steps on their frames: two skill animations, each ending with every skill
// cooled down again, then ten seconds open, then armoured again.
TEST_F(MotherShipTest, TheScheduleStepsOnItsFrames) {
    MotherShip* boss = SpawnBoss();
    struct Step {
        int frame;
        State state;
        int attacked;
        bool active;
        int track0; // the state animation on track 0
    };
    // Holds one entry for each frame on which the state, the launch count or the activity changed.
    // The row on track 0 is noted in the entry but does not cause one by itself.
    std::vector<Step> seen;
    State lastState = boss->CurrentState();
    bool lastActive = false;
    int lastAttacked = 0;
    // The run ends at 860, after the second round's launch on 812 and before that launch would end
    // 61 frames later, on 873, so no further change belongs in the list.
    for (int frame = 1; frame <= 860; ++frame) {
        Tick();
        const bool active = AnyActive(boss);
        if (boss->CurrentState() != lastState || active != lastActive || boss->AttackedTime() != lastAttacked)
            seen.push_back({frame, boss->CurrentState(), boss->AttackedTime(), active, PlayedOn(boss, 0)});
        lastState = boss->CurrentState();
        lastActive = active;
        lastAttacked = boss->AttackedTime();
    }
    // 0.5 s of initial cool-down, 1 s of skill, 1 s of shared cool-down, 1 s of skill, 10 s open,
    // and the next launch on the frame after. Sixtieths of a second add up a hair short of a
    // whole second, so a 1 s span ends on its 61st frame.
    const Step expected[] = {
        {30, State::PhaseAttack, 0, true, 0},   {91, State::PhaseAttack, 1, false, 1},
        {151, State::PhaseAttack, 1, true, 1},  {212, State::PhaseExpose, 2, false, 4},
        {811, State::PhaseAttack, 0, false, 1}, {812, State::PhaseAttack, 0, true, 1},
    };
    // Asserted first because the loop indexes expected by the position in seen. The gaps between
    // the expected frames are 61, 60, 61, 599 and 1, after a first launch on frame 30. The launch
    // count goes back to 0 when the ship closes again on 811.
    ASSERT_EQ(seen.size(), std::size(expected));
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].frame, expected[i].frame);
        EXPECT_EQ(seen[i].state, expected[i].state);
        EXPECT_EQ(seen[i].attacked, expected[i].attacked);
        EXPECT_EQ(seen[i].active, expected[i].active);
        EXPECT_EQ(seen[i].track0, expected[i].track0);
    }
}

TEST_F(MotherShipTest, EachSkillAnimationCoolsDownEverySkill) {
    MotherShip* boss = SpawnBoss();
    // Frame 30 is the first launch and frame 91, 61 later, its end, as in the schedule test.
    Tick(30);
    ASSERT_TRUE(AnyActive(boss));
    Tick(61);
    ASSERT_FALSE(AnyActive(boss));
    // Covers the skill that was not used as well: one launch puts both on their 1 s cool-down. The
    // tolerance of 0.02 is slightly more than one frame, 0.0167 s.
    for (const auto& skill : boss->Skills()) {
        EXPECT_TRUE(skill->IsSkillCooling());
        EXPECT_NEAR(skill->CoolDownTime(), 1, 0.02f) << "a frame of it may have run already";
    }
}

TEST_F(MotherShipTest, ItPicksEitherSkillWhenBothAreReady) {
    int picked[2] = {0, 0};
    // If the pick is an even draw, sixteen equal picks in a row come up once in 32768 runs, so a
    // failure here points to a skill that is never chosen.
    for (int round = 0; round < 16; ++round) {
        MotherShip* boss = SpawnBoss();
        Tick(30);
        for (int i = 0; i < 2; ++i)
            picked[i] += boss->SkillAt(static_cast<size_t>(i))->IsSkillActive() ? 1 : 0;
        // The running total has to grow by exactly one a round. Two skills launched together would
        // push it above round + 1, and a missed launch would leave it below.
        EXPECT_EQ(picked[0] + picked[1], round + 1) << "one of the two, each time";
        SpawnEnemyModule::SpawnDead(boss, true);
    }
    EXPECT_GT(picked[0], 0);
    EXPECT_GT(picked[1], 0);
}

// Hits while armoured cost nothing and tell the health bar nothing; open, they cost health.
TEST_F(MotherShipTest, HitsByState) {
    // The field heard is the health sent to the bar after each hit. Track 1 follows the same
    // convention as track 0: a 0 means that it is not checked.
    struct Case {
        const char* name;
        bool open;
        std::vector<int> damages;
        int health;
        std::vector<int> heard;
        int track0; // 0: not checked
        int track1;
    };
    // Health is not cut off at zero: 130 damage on 100 leaves -30, and the bar is told -30. After
    // a killing hit of 100, the next 10 change neither the health nor the messages.
    const Case cases[] = {
        {"armoured: no cost, no message", false, {30, 30}, 100, {}, 0, 0},
        {"open: each hit costs and is reported", true, {30, 20}, 50, {70, 50}, 4, 2},
        {"open: a hit for exactly the rest kills", true, {60, 40}, 0, {40, 0}, 3, 0},
        {"open: more than the rest goes below 0", true, {130}, -30, {-30}, 3, 0},
        {"a hit after death is ignored", true, {100, 10}, 0, {0}, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before the spawn so that the list compared below holds this boss's entrance and
        // death and nothing from the case before.
        g_cutScenes.clear();
        MotherShip* boss = c.open ? OpenBoss() : SpawnBoss();
        ASSERT_NE(boss, nullptr);
        // Cleared once the boss is ready, so only the hits of this case are compared.
        _bar.heard.clear();
        for (int damage : c.damages)
            Hit(boss, damage);
        EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), c.health);
        EXPECT_EQ(_bar.heard, c.heard);
        EXPECT_EQ(boss->IsDying(), c.health <= 0);
        if (c.track0 != 0) {
            EXPECT_EQ(PlayedOn(boss, 0), c.track0);
        }
        if (c.track1 != 0) {
            EXPECT_EQ(PlayedOn(boss, 1), c.track1) << "the hurt row";
        }
        // Health, messages and tracks are read before these frames, because a killed boss is gone
        // after them and its pointer must not be used any more. The survivor is removed by hand in
        // the else branch.
        Tick(2);
        EXPECT_EQ(IsAlive(boss), c.health > 0) << "no cut-scene plays here, so it leaves at once";
        if (c.health <= 0) {
            EXPECT_EQ(g_cutScenes, (std::vector<int>{81, 82})) << "the entrance, then the death scene once";
        } else {
            SpawnEnemyModule::SpawnDead(boss, true);
        }
    }
}

TEST_F(MotherShipTest, ArmouredHitsStillLeaveTheirBuffAndSoDoItsOwnSkills) {
    MotherShip* boss = SpawnBoss();
    // 10 damage with a buff attached, while armoured: the health has to stay at 100 although the
    // buff takes hold.
    Hit(boss, 10, 8601);
    EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), 100);
    EXPECT_TRUE(boss->ContainsBuffOfType(EnumBuffType::Confused)) << "the target buff is applied";
    DamageResult own;
    own.CasterBuff = 8602;
    // The other path: the result of a skill of its own, whose CasterBuff falls on the ship itself.
    boss->ReceiveDamageInfo(own);
    EXPECT_TRUE(boss->ContainsBuffOfType(EnumBuffType::Stun)) << "its own skill's buff goes on itself";
}

TEST_F(MotherShipTest, ItStaysOpenTenSecondsWhateverItsTemplateSays) {
    MotherShip* boss = OpenBoss();
    // The time open starts near zero; 0.02 allows for one frame of 1/60 s.
    EXPECT_LT(boss->ExposedTime(), 0.02f);
    // 599 frames are just under ten seconds. Three seconds, as in the template, would close the
    // ship after about 180.
    EXPECT_EQ(TickUntil(boss, State::PhaseAttack, 700), 599) << "ExposeTime 3 in its template is not read";
}

// Rows it cannot play by: without skills it stays armoured for good; with one, it says so.
TEST_F(MotherShipTest, WithoutItsTwoSkillsItNeverLeavesTheAttackState) {
    struct Case {
        const char* name;
        int row;
        size_t skills;
        bool reported;
    };
    // Having no skills is accepted silently, while a single skill is reported as an error.
    const Case cases[] = {
        {"no skills", NO_SKILLS, 0, false},
        {"one skill", ONE_SKILL, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set up before the spawn to catch what is logged while the boss reads its row, and
        // declared inside the loop so that the cases count separately.
        testsupport::ExpectErrors errors({"names one skill"});
        MotherShip* boss = SpawnBoss(c.row);
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->Skills().size(), c.skills);
        EXPECT_EQ(errors.Errors() > 0, c.reported);
        // 1500 frames are 25 s, about seven times the 212 frames after which the full row opens.
        EXPECT_EQ(TickUntil(boss, State::PhaseExpose, 1500), -1);
        EXPECT_FALSE(AnyActive(boss));
        Hit(boss, 50);
        EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), 100) << "and never open to a hit";
        SpawnEnemyModule::SpawnDead(boss, true);
    }
}

TEST_F(MotherShipTest, ItHasNothingToStrikeOrShootWithAndSaysSoOnce) {
    MotherShip* boss = SpawnBoss();
    // Starts after the spawn, so what counts is the three lookups below. Together they may log a
    // single error, and the repeated shoot point query must not add another.
    testsupport::ExpectErrors errors({"MotherShip has no"});
    EXPECT_EQ(boss->GetAttackCollider(), nullptr);
    EXPECT_TRUE(boss->GetShootPoint().empty());
    EXPECT_TRUE(boss->GetShootPoint().empty());
    EXPECT_EQ(errors.Errors(), 1u);
}

// A row that gives it a striking skill: the skill finds nothing to strike with, says so once,
// and the schedule goes on.
TEST_F(MotherShipTest, AStrikingSkillInItsRowIsReportedAndTheFightGoesOn) {
    testsupport::ExpectErrors errors({"MotherShip has no attack collider"});
    // Both skill columns name the same striking skill with no initial wait, 1 s of duration and
    // 0.5 s of cool-down. Two strikes and the pause between them take about 2.5 s, or some 150
    // frames, which fits in the limit of 300.
    MotherShip* boss = SpawnBoss(STRIKING);
    ASSERT_NE(boss, nullptr);
    EXPECT_GT(TickUntil(boss, State::PhaseExpose, 300), 0) << "two strikes at nothing, then open";
    // One error for the two strikes together. The strikes run their full time without a collider,
    // and the craft must not have received a hit from them.
    EXPECT_EQ(errors.Errors(), 1u);
    EXPECT_TRUE(craft->Hits.empty());
}

} // namespace
} // namespace enemytest
