/*
 * Plays a boss of two halves and a merged form through its whole fight, from the spawn to the last
 * hit, by sending damage to the parts and running frames. Damage that counts lowers one health
 * value on the boss, and its ratio moves the fight from close combat to the split at under 70 %
 * and to the merge at 50 %. While the halves are apart, hits on the dashing head count as failed
 * dashes, which end in a ram and a stun that opens the boss to damage. The helpers build on each
 * other in that order: spawn, one frame to show the halves, a hit to split or merge them, then
 * waiting for a phase.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/skills/AliveEnemyList.h"
#include "battle/skills/SkillBase.h"
#include "enemies/bosses/twin/TwinBody.h"
#include "enemies/bosses/twin/TwinBoss.h"
#include "enemies/bosses/twin/TwinCombined.h"
#include "enemies/bosses/twin/TwinHead.h"
#include "tests/enemies/EnemyTestSupport.h"
#include "tests/support/LogCapture.h"

namespace enemytest {
namespace {

using BossPhase = TwinsBossScript::TwinsBossPhase;
using HeadPhase = TwinsBossScript::TwinHeadPhase;
using BodyPhase = TwinsBossScript::TwinBodyPhase;
using CombinedPhase = TwinsBossScript::TwinCombinedPhase;

// These two repeat the boss row's ID and HP in SetUp and must change together with it, since the
// expected health below is worked out from HP.
constexpr int TWIN = 2911;
constexpr int HP = 1000;

// The boss and its parts on small templates: each part has a bite and a second skill (a dash
// or a volley) that deal no damage, so the fight's own rules alone move the health.
class TwinBossTest : public EnemyTest {
protected:
    // The tests lean on these numbers: three body posts, a dash threshold of 2, a far ring of 4
    // and a stun of 2 s. The parts' own HP of 10 is far below the damage they are hit with, so a
    // part that took damage on its own account would show up at once.
    void SetUp() override {
        EnemyTest::SetUp();
        // A fatal assertion inside StartWith only returns from StartWith, so it is wrapped to stop
        // SetUp as well.
        ASSERT_NO_FATAL_FAILURE(StartWith(
            R"([{"ID": 2911, "HP": 1000, "SPD": 2, "Address": "Enemy/Twin", "SibingID": "2912,2913,2914"},
                {"ID": 2912, "HP": 10, "SPD": 3, "Skill": 5001, "Skill2": 5002, "Address": "Enemy/TwinHead",
                 "AnimationIdle": 0},
                {"ID": 2913, "HP": 10, "SPD": 3, "Skill": 5001, "Skill2": 5002, "Address": "Enemy/TwinBody"},
                {"ID": 2914, "HP": 10, "SPD": 4, "Skill": 5003, "Skill2": 5004, "Address": "Enemy/TwinCombined"}])",
            {{"Enemy/Twin", R"({"name": "Twin", "components": [{"type": "TwinBoss", "_twinHeadID": 2912,
                 "_twinBodyID": 2913, "_combinedID": 2914, "_spawnedPos": [[-3, 3, 0], [3, 3, 0], [0, 4, 0]],
                 "CloseRingRadius": 2, "MiddleRingRadius": 3, "FarRingRadius": 4, "CombatMovementConst": 1.5}]})"},
             {"Enemy/TwinHead",
              EnemyTemplateText(
                  "Head", R"({"type": "TwinHead", "DashPosition": [[-6, 6, 0]], "DashFailedThreshold": 2})")},
             {"Enemy/TwinBody",
              EnemyTemplateText("Body", R"({"type": "TwinBody", "ShootingPosition": [[-4, 4], [4, 4], [0, 5]],
                 "ReadToShootPositon": [[-7, 7], [7, 7], [0, 8]]})")},
             {"Enemy/TwinCombined",
              EnemyTemplateText("Combined", R"({"type": "TwinCombined", "ShootingPosition": [[-4, 4], [4, 4]],
                 "ReadToShootPositon": [[-7, 7], [7, 7]], "StunTime": 2})")}},
            R"([{"ID": 5001, "InitialCD": 0, "Duration": 500, "CoolDown": 1000},
                {"ID": 5002, "InitialCD": 0, "Duration": 2000, "CoolDown": 500},
                {"ID": 5003, "InitialCD": 0, "Duration": 500, "CoolDown": 800},
                {"ID": 5004, "InitialCD": 0, "Duration": 3000, "CoolDown": 300}])"));
    }

    // gtest's ASSERT macros need a void function, so this uses EXPECT and may return null. Callers
    // check the pointer before using it.
    TwinBoss* SpawnTwin() {
        TwinBoss* boss = Spawn<TwinBoss>(TWIN, {0, 5, 0});
        EXPECT_NE(boss, nullptr);
        EXPECT_NE(boss ? boss->GetTwinHead() : nullptr, nullptr);
        EXPECT_NE(boss ? boss->GetTwinBody() : nullptr, nullptr);
        EXPECT_NE(boss ? boss->GetTwinCombined() : nullptr, nullptr);
        return boss;
    }
    // Takes any role, so the same hit can be sent to a half, to the merged form or straight to the
    // boss.
    static void Hit(BaseRole* role, int damage) {
        DamageResult hit;
        hit.Damage = damage;
        role->GetDamage(hit);
    }
    static int Health(const TwinBoss* boss) { return boss->PropertyInfo()->HealthPoint(); }
    // Runs frames until the condition holds; false when it did not within the limit.
    bool TickUntil(const std::function<bool()>& done, int limit = 1200) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // it is tested once more after the last. At 60 frames a second the default limit is 20 s.
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            Tick();
        }
        return done();
    }
    // One hit through both marks, then frames until both halves are off screen and merged.
    TwinCombined* Merge(TwinBoss* boss) {
        // Needs a boss at full health in close combat: 1000 - 500 leaves exactly 50 %, which goes
        // straight to the merge without a dash stage.
        Hit(boss->GetTwinHead(), 500);
        EXPECT_EQ(boss->CurrentPhase(), BossPhase::Transform);
        TwinCombined* combined = boss->GetTwinCombined();
        EXPECT_TRUE(TickUntil([combined] { return combined->GetSceneObject()->ActiveSelf(); }));
        return combined;
    }
    // Hits that fail the head's dashes until it sets off to ram its brother.
    void FailDashes(TwinBoss* boss, int times) {
        // Needs the split to have happened, since the head does not dash before it. A hit takes
        // the head out of its dash, so the next round waits for a new one. With the threshold of
        // 2, two calls' worth of failures from zero start the ram.
        TwinHead* head = boss->GetTwinHead();
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(TickUntil([head] { return head->CurrentPhase() == HeadPhase::Dash; }))
                << "dash " << i;
            Hit(head, 1);
        }
    }
};

TEST_F(TwinBossTest, TheSpawnMakesTwoHiddenHalvesAndAHiddenMergedFormThatIsTheCurrentBoss) {
    TwinBoss* boss = SpawnTwin();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->CurrentPhase(), BossPhase::CloseCombat);
    // The merged form is registered as the current boss from the start, although it is still
    // inactive.
    EXPECT_EQ(SpawnEnemyModule::CurrentBoss(), boss->GetTwinCombined());
    EXPECT_FALSE(boss->GetTwinHead()->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(boss->GetTwinBody()->GetSceneObject()->ActiveSelf());
    // This is the first entry of _spawnedPos as it stands, not shifted by the boss's own spawn
    // point of (0, 5, 0).
    EXPECT_EQ(boss->GetTwinHead()->GetTransform().Position(), (engine::Vector3{-3, 3, 0}));
    EXPECT_EQ(boss->GetTwinHead()->AttackerID(), "empty_head");
    EXPECT_EQ(boss->GetTwinBody()->GetShootPoint().size(), 1u);
    EXPECT_TRUE(boss->GetTwinHead()->GetShootPoint().empty()) << "the head has no muzzle";
    Tick();
    // The first frame shows the pair, circling, each with its bite out; the merged form stays hidden.
    EXPECT_TRUE(boss->GetTwinHead()->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(boss->GetTwinBody()->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(boss->GetTwinCombined()->GetSceneObject()->ActiveSelf());
    // One orbit step: the close ring sets the angle, the radius drifts in but stays inside the far ring.
    const float theta = std::atan2(3.0f, -3.0f) + (360.0f / 2) / 60 / 180;
    const engine::Vector3 at = boss->GetTwinHead()->GetTransform().Position();
    // The start lies sqrt(18), about 4.24, from the centre, outside the far ring, so the radius is
    // held at 4. That puts the head near (-2.875, 2.781).
    EXPECT_NEAR(at.x, 4 * std::cos(theta), 1e-4);
    EXPECT_NEAR(at.y, 4 * std::sin(theta), 1e-4);
    EXPECT_FLOAT_EQ(boss->GetTwinHead()->RoundRadius(), 4);
    // 45 is the starting bearing of 135 less 90. The step adds about 0.95 degrees to the bearing,
    // far more than the tolerance, so the facing checked here belongs to the position before the
    // step.
    EXPECT_NEAR(boss->GetTwinHead()->GetTransform().EulerAngles().z, 45, 1e-3) << "it faces the player";
    EXPECT_TRUE(boss->GetTwinHead()->SkillAt(0)->IsSkillActive());
    EXPECT_TRUE(boss->GetTwinBody()->SkillAt(0)->IsSkillActive());
    EXPECT_FALSE(boss->GetTwinBody()->SkillAt(1)->IsSkillActive());
}

// Phases are read right after the last hit with no frame in between, so the hit itself must have
// moved the boss and both halves.
TEST_F(TwinBossTest, TheHealthRatioMovesTheStagesAtTheirMarks) {
    struct Case {
        const char* name;
        std::vector<int> damages; // each through the part that counts at that stage
        BossPhase before;         // before the last hit
        BossPhase after;
        HeadPhase head;
        BodyPhase body;
    };
    // The damages are chosen around the marks of 1000 health: 300 leaves 700 and 301 leaves 699;
    // 301 + 198 leaves 501 and 301 + 199 leaves 500. The first mark must be passed, the second
    // only reached.
    const Case cases[] = {
        {"exactly 70 % keeps the close combat",
         {300},
         BossPhase::CloseCombat,
         BossPhase::CloseCombat,
         HeadPhase::Undefined,
         BodyPhase::Undefined},
        {"just under 70 % splits them",
         {301},
         BossPhase::CloseCombat,
         BossPhase::DashCombat,
         HeadPhase::MoveOut,
         BodyPhase::MoveOut},
        {"one hit from above 70 % to 50 % passes both marks",
         {500},
         BossPhase::CloseCombat,
         BossPhase::Transform,
         HeadPhase::OutScreen,
         BodyPhase::OutScreen},
        {"just above 50 % keeps them apart",
         {301, 198},
         BossPhase::DashCombat,
         BossPhase::DashCombat,
         HeadPhase::Stun,
         BodyPhase::MoveOut},
        {"exactly 50 % sends them off to merge",
         {301, 199},
         BossPhase::DashCombat,
         BossPhase::Transform,
         HeadPhase::OutScreen,
         BodyPhase::OutScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwinBoss* boss = SpawnTwin();
        ASSERT_NE(boss, nullptr);
        Tick();
        for (size_t i = 0; i < c.damages.size(); ++i) {
            // Only the last hit has a stage to start from in the table; the earlier ones just lead
            // up to it.
            if (i + 1 == c.damages.size()) {
                EXPECT_EQ(boss->CurrentPhase(), c.before);
            }
            if (boss->CurrentPhase() == BossPhase::CloseCombat) {
                Hit(boss->GetTwinHead(), c.damages[i]);
            } else {
                // Apart, only a stunned head lets hits through: stand it in its stun.
                ASSERT_NO_FATAL_FAILURE(FailDashes(boss, 2));
                ASSERT_TRUE(
                    TickUntil([boss] { return boss->GetTwinHead()->CurrentPhase() == HeadPhase::Stun; }));
                // The ram that stuns the head has already cost the boss RAM_DAMAGE, so the hit is
                // reduced by it to keep the case's total. For 198 the ram takes 50 and the hit
                // 148, leaving 501. A damage used in this branch must therefore be larger than
                // RAM_DAMAGE.
                Hit(boss->GetTwinHead(), c.damages[i] - TwinHead::RAM_DAMAGE);
            }
        }
        EXPECT_EQ(
            Health(boss), HP - [&] {
                int sum = 0;
                for (int d : c.damages)
                    sum += d;
                return sum;
            }());
        EXPECT_EQ(boss->CurrentPhase(), c.after);
        EXPECT_EQ(boss->GetTwinHead()->CurrentPhase(), c.head);
        EXPECT_EQ(boss->GetTwinBody()->CurrentPhase(), c.body);
        // The next case spawns a new boss, so this one is ended and given a frame first.
        SpawnEnemyModule::SpawnDead(boss, true);
        Tick();
    }
}

// A hit that counts takes its damage from the boss, whichever half it lands on. The knock-back of
// the body is checked separately, because it happens even when the damage is dropped.
TEST_F(TwinBossTest, WhichHitsCountDependsOnTheStageAndTheHeadsStun) {
    struct Case {
        const char* name;
        bool apart;    // hit after the split
        bool stunHead; // with the head stunned after a ram
        bool onHead;   // the hit lands on the head, else on the body
        bool counts;
    };
    const Case cases[] = {
        {"close combat: a hit on the body counts", false, false, false, true},
        {"close combat: a hit on the head counts", false, false, true, true},
        {"apart: a hit on the body only knocks it back", true, false, false, false},
        {"apart: a hit on the head on its way out does not count", true, false, true, false},
        {"apart, head stunned: a hit on the body counts", true, true, false, true},
        {"apart, head stunned: a hit on the head counts", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwinBoss* boss = SpawnTwin();
        ASSERT_NE(boss, nullptr);
        Tick();
        if (c.apart)
            Hit(boss->GetTwinHead(), 301);
        // Only combined with the split: the head has to dash and fail before it can be stunned.
        if (c.stunHead) {
            ASSERT_NO_FATAL_FAILURE(FailDashes(boss, 2));
            ASSERT_TRUE(TickUntil([boss] { return boss->GetTwinHead()->CurrentPhase() == HeadPhase::Stun; }));
        }
        // Read after the split and the ram, so their cost does not mix with the 10 of the hit
        // under test.
        const int before = Health(boss);
        // The knock-back depends on the current radius, so it is set to a known value just before
        // the hit.
        boss->GetTwinBody()->SetRoundRadius(2.5f);
        // The two halves are different types with no conversion between them, so one side is cast
        // to the base to give the conditional a common type.
        Hit(c.onHead ? static_cast<BaseRole*>(boss->GetTwinHead()) : boss->GetTwinBody(), 10);
        EXPECT_EQ(Health(boss), c.counts ? before - 10 : before);
        if (!c.onHead) {
            // The push shrinks as the body nears the far ring of 4: from 2.5 it is (1 - 0.625) * 3
            // = 1.125, which ends at 3.625.
            EXPECT_FLOAT_EQ(boss->GetTwinBody()->RoundRadius(), 2.5f + (1 - 2.5f / 4) * 3)
                << "knocked back in every stage";
        }
        SpawnEnemyModule::SpawnDead(boss, true);
        Tick();
    }
}

TEST_F(TwinBossTest, FailedDashesEndInARamThatHurtsTheBossStunsTheHeadAndMovesTheBody) {
    TwinBoss* boss = SpawnTwin();
    ASSERT_NE(boss, nullptr);
    Tick();
    Hit(boss->GetTwinHead(), 301);
    TwinHead* head = boss->GetTwinHead();
    TwinBody* body = boss->GetTwinBody();
    ASSERT_TRUE(TickUntil([head] { return head->CurrentPhase() == HeadPhase::Dash; }));
    EXPECT_EQ(head->GetTransform().Position(), (engine::Vector3{-6, 6, 0}))
        << "it dashes from its start point";
    // The phase can begin a little before the skill does, so up to two frames are allowed.
    EXPECT_TRUE(TickUntil([head] { return head->SkillAt(1)->IsSkillActive(); }, 2))
        << "the dash attack is out";
    Hit(head, 1);
    EXPECT_EQ(head->DashFailedTime(), 1);
    EXPECT_EQ(head->CurrentPhase(), HeadPhase::MoveOut) << "one failure: it tries again";
    EXPECT_FALSE(head->SkillAt(1)->IsSkillActive());
    // Must be read before the second failure, since the ram that follows moves the body on to
    // another post.
    const int postBefore = body->PosIndex();
    ASSERT_NO_FATAL_FAILURE(FailDashes(boss, 1));
    // The second failure reaches the threshold of 2, so the head sets off for its brother instead
    // of moving out for another try.
    EXPECT_EQ(head->CurrentPhase(), HeadPhase::AttackMyBrother);
    EXPECT_EQ(Health(boss), HP - 301) << "the failures themselves cost nothing";
    ASSERT_TRUE(TickUntil([head] { return head->CurrentPhase() == HeadPhase::Stun; }));
    // 1000 - 301 - 50 leaves 649: the ram is the only cost since the split.
    EXPECT_EQ(Health(boss), HP - 301 - TwinHead::RAM_DAMAGE);
    // The three posts are used in a ring, so a body at post 2 goes on to post 0.
    EXPECT_EQ(body->PosIndex(), (postBefore + 1) % 3) << "rammed, the body leaves for the next post";
    EXPECT_EQ(body->CurrentPhase(), BodyPhase::MoveOut);
    // Back at a post and shooting, it frees its brother.
    ASSERT_TRUE(TickUntil([body] { return body->CurrentPhase() == BodyPhase::Shooting; }));
    // The volley and the head's release are looked for one frame after the body enters its
    // shooting phase.
    Tick();
    EXPECT_EQ(head->CurrentPhase(), HeadPhase::MoveOut);
    // The count starts again from zero, so it takes two new failures to bring on the next ram.
    EXPECT_EQ(head->DashFailedTime(), 0);
    EXPECT_TRUE(body->SkillAt(1)->IsSkillActive()) << "its volley";
}

TEST_F(TwinBossTest, ARamThatReachesHalfHealthStartsTheMergeAndTheNextFrameOverridesTheStun) {
    TwinBoss* boss = SpawnTwin();
    ASSERT_NE(boss, nullptr);
    Tick();
    Hit(boss->GetTwinHead(), 301);
    // Sent to the boss itself, because a hit on either half would be dropped while the head is not
    // stunned. It leaves 550, so the stage holds and the ram's 50 lands exactly on 500.
    Hit(boss, 149);
    ASSERT_EQ(boss->CurrentPhase(), BossPhase::DashCombat);
    TwinHead* head = boss->GetTwinHead();
    TwinBody* body = boss->GetTwinBody();
    ASSERT_NO_FATAL_FAILURE(FailDashes(boss, 2));
    // Stops in the very frame of the ram, before another frame can replace the phases it sets.
    ASSERT_TRUE(TickUntil([head] { return head->CurrentPhase() != HeadPhase::AttackMyBrother; }));
    EXPECT_EQ(Health(boss), HP / 2);
    EXPECT_EQ(boss->CurrentPhase(), BossPhase::Transform) << "inside the ram";
    EXPECT_EQ(head->CurrentPhase(), HeadPhase::Stun);
    EXPECT_EQ(body->CurrentPhase(), BodyPhase::MoveOut);
    // When a plain hit reaches the mark, the halves turn to OutScreen at once. Here the ram's own
    // stun and knock-away still stand at the end of its frame, and it takes this further frame to
    // send both off.
    Tick();
    EXPECT_EQ(head->CurrentPhase(), HeadPhase::OutScreen);
    EXPECT_EQ(body->CurrentPhase(), BodyPhase::OutScreen);
}

TEST_F(TwinBossTest, BothHalvesLeaveTheScreenAndTheMergedFormTakesOverAsTheTarget) {
    TwinBoss* boss = SpawnTwin();
    ASSERT_NE(boss, nullptr);
    Tick();
    // The list searches the pools it has been given, so they are set before the first query and
    // cleared at the end of the test.
    AliveEnemyList::SetPools(SpawnEnemyModule::TargetEnemies(), SpawnEnemyModule::BackUpEnemies());
    std::vector<BaseRole*> targets;
    AliveEnemyList::GetAliveEnemies(targets);
    // The comparison is by order as well: the body comes before the head.
    EXPECT_EQ(targets, (std::vector<BaseRole*>{boss->GetTwinBody(), boss->GetTwinHead()}));
    Hit(boss->GetTwinHead(), 500);
    ASSERT_EQ(boss->CurrentPhase(), BossPhase::Transform);
    AliveEnemyList::GetAliveEnemies(targets);
    EXPECT_EQ(targets, (std::vector<BaseRole*>{boss->GetTwinBody(), boss->GetTwinHead()}))
        << "the merged form is no target while it is hidden";
    TwinCombined* combined = boss->GetTwinCombined();
    ASSERT_TRUE(TickUntil([combined] { return combined->GetSceneObject()->ActiveSelf(); }));
    EXPECT_EQ(boss->GetTwinHead()->CurrentPhase(), HeadPhase::Complete);
    EXPECT_EQ(boss->GetTwinBody()->CurrentPhase(), BodyPhase::Complete);
    EXPECT_FALSE(boss->GetTwinHead()->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(combined->CurrentPhase(), CombinedPhase::CombinedTransfer);
    AliveEnemyList::GetAliveEnemies(targets);
    EXPECT_EQ(targets, std::vector<BaseRole*>{combined});
    // Every hit on the merged form counts.
    Hit(combined, 10);
    // 500 from the hit that started the merge and 10 from this one.
    EXPECT_EQ(Health(boss), HP - 510);
    AliveEnemyList::ClearPools();
}

TEST_F(TwinBossTest, TheMergedFormRunsItsScriptsInOrderAndRepeatsTheLast) {
    TwinBoss* boss = SpawnTwin();
    ASSERT_NE(boss, nullptr);
    Tick();
    TwinCombined* combined = Merge(boss);
    // The transfer lasts 3.4 s of frames, counted from the frame of the merge.
    Tick(200);
    EXPECT_EQ(combined->CurrentPhase(), CombinedPhase::CombinedTransfer);
    ASSERT_TRUE(
        TickUntil([combined] { return combined->CurrentPhase() != CombinedPhase::CombinedTransfer; }, 10));
    EXPECT_EQ(combined->CurrentPhase(), CombinedPhase::MoveOut);
    // The end of the transfer has already taken the first step of the first script, so the index
    // points at the second.
    EXPECT_EQ(combined->RotationIndex(), 1);
    // Starts with the phase already reached, otherwise the recorded steps would lag one behind the
    // expected ones.
    std::vector<CombinedPhase> steps{combined->CurrentPhase()};
    std::vector<CombinedPhase> expected = combined->FirstRotation();
    // The common script is added twice to show the repeat: 10 + 11 + 13 + 13 makes 47 steps.
    for (const auto* script :
         {&combined->SecondRotation(), &combined->CommonRotation(), &combined->CommonRotation()})
        expected.insert(expected.end(), script->begin(), script->end());
    while (steps.size() < expected.size()) {
        // Steps are forced without running frames, so this checks the order of the scripts and not
        // how long a phase lasts.
        combined->DoNextStep();
        steps.push_back(combined->CurrentPhase());
    }
    EXPECT_EQ(steps, expected);
    // The scripts change three times in this run, yet the index stays at 2, the common one.
    EXPECT_EQ(combined->TotalRotationIndex(), 2) << "after the second change the common script repeats";
    ASSERT_EQ(combined->FirstRotation().size(), 10u);
    ASSERT_EQ(combined->SecondRotation().size(), 11u);
    ASSERT_EQ(combined->CommonRotation().size(), 13u);
}

TEST_F(TwinBossTest, ADashBreaksOnAHitAndAnEasyDashEndsInAStunThatTheTransferTimeCutsShort) {
    TwinBoss* boss = SpawnTwin();
    ASSERT_NE(boss, nullptr);
    Tick();
    TwinCombined* combined = Merge(boss);
    ASSERT_TRUE(TickUntil([combined] { return combined->CurrentPhase() == CombinedPhase::MoveOut; }, 300));
    // The first script's dash is its eighth step.
    while (combined->CurrentPhase() != CombinedPhase::Dash)
        combined->DoNextStep();
    // Steps were forced with no frame between them, so the aim is already set by the step into the
    // dash.
    EXPECT_EQ(combined->PreparePos(), (engine::Vector3{0, 0, 0})) << "aimed at the player centre";
    Tick();
    EXPECT_TRUE(combined->SkillAt(1)->IsSkillActive());
    Hit(combined, 1);
    EXPECT_EQ(combined->CurrentPhase(), CombinedPhase::DashBreak);
    // On to the common script's easy dash.
    while (combined->CurrentPhase() != CombinedPhase::EasyDash)
        combined->DoNextStep();
    Hit(combined, 1);
    EXPECT_EQ(combined->CurrentPhase(), CombinedPhase::MoveToStun);
    Tick();
    EXPECT_EQ(combined->CurrentPhase(), CombinedPhase::MoveToStun);
    // Forced steps do not reset the clock, so the 3.4 s of the transfer are still on it and exceed
    // the 2 s stun before that stun begins.
    EXPECT_GE(combined->ElapsedTime(), TwinCombined::TRANSFER_SECONDS)
        << "the transfer's time is still counted";
    // The radius tween takes half a second; the stun of 2 s that follows is already over, so the
    // next step comes with the tween's end.
    ASSERT_TRUE(TickUntil([combined] { return combined->CurrentPhase() != CombinedPhase::MoveToStun; }, 32));
    EXPECT_EQ(combined->CurrentPhase(), CombinedPhase::MoveOut);
    // Leaving the stun does clear the clock, so the time carried over shortens only this one stun.
    EXPECT_FLOAT_EQ(combined->ElapsedTime(), 0);
    EXPECT_NEAR(combined->RoundRadius(), boss->MiddleRingRadius, 1e-4);
}

TEST_F(TwinBossTest, TheLastHitEndsTheFightAndASecondEndIsHarmless) {
    TwinBoss* boss = SpawnTwin();
    ASSERT_NE(boss, nullptr);
    Tick();
    TwinCombined* combined = Merge(boss);
    // Taken while the object is alive, so that its removal can be checked later through the
    // reference and not through a plain pointer.
    engine::Ref<engine::SceneObject> combinedObject(combined->GetSceneObject());
    // The merge left 500 health, so this hit brings it to exactly 0, which already counts as dead.
    Hit(combined, 500);
    EXPECT_TRUE(boss->IsDead());
    EXPECT_TRUE(combined->IsDead()) << "the parts end with the pool";
    AliveEnemyList::SetPools(SpawnEnemyModule::TargetEnemies(), SpawnEnemyModule::BackUpEnemies());
    std::vector<BaseRole*> targets;
    AliveEnemyList::GetAliveEnemies(targets);
    EXPECT_TRUE(targets.empty()) << "a dead boss shows no parts to aim at";
    AliveEnemyList::ClearPools();
    // The boss is dead at once, but its object and its parts are looked for only after frames have
    // run.
    Tick(2);
    EXPECT_FALSE(IsAlive(boss));
    EXPECT_FALSE(combinedObject) << "its parts are gone with it";
    // A level clear ends the boss once more.
    boss->Deinitialize();
    Tick();
}

TEST_F(TwinBossTest, UnequalPostListsAreCutToTheShorterWithAnError) {
    // Set up before Initialize, so that the expected error is captured and can be counted below.
    testsupport::ExpectErrors errors({"lists differ in length"});
    // The body is built on its own, without a boss or a spawn point, since only its lists matter
    // here.
    auto* object = engine::SceneObject::Create("Body")->AddComponent<TwinBody>();
    object->ShootingPosition = {{-4, 4, 0}, {4, 4, 0}, {0, 5, 0}};
    object->ReadToShootPositon = {{-7, 7, 0}};
    object->InitializeBySpawnPoint(nullptr, EnemyConfig::GetDataByKey(2913));
    object->Initialize();
    // With three posts against one, both lists are cut to one, so a single index stays valid for
    // either.
    EXPECT_EQ(object->ShootingPosition.size(), 1u);
    EXPECT_EQ(object->ReadToShootPositon.size(), 1u);
    EXPECT_EQ(errors.Errors(), 1u);
    object->StartOwnPhase();
    // With one post left, the chosen index can only be 0.
    EXPECT_EQ(object->PosIndex(), 0);
    object->Deinitialize();
}

} // namespace
} // namespace enemytest
