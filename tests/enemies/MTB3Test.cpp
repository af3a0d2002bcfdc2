// The winged boss: its stage change at half health, the hits it shrugs off mid-dash, and the
// summon, aim and dash round, frame by frame, on a small row set and the shipped skeleton.
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/AnimationController.h"
#include "battle/animation/AnimationTrackInfo.h"
#include "battle/buffs/IBuffQuery.h"
#include "battle/control/BattleMessages.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/SkillBase.h"
#include "enemies/bosses/mtb3/MTB3.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonSkin.h"
#include "engine/core/Transform.h"
#include "framework/config/AnimationTemplate.h"
#include "tests/enemies/EnemyTestSupport.h"

namespace enemytest {
namespace {

using Phase = MTB3::MTB3Phase;

// The ID of the enemy row in SetUp; Spawn looks the boss up by it, so the two numbers have to
// change together.
constexpr int BOSS = 2391;
// The three ring radii and SPEED repeat CloseRingRadius, MiddleRingRadius, FarRingRadius and the
// row's SPD. The tests compute their expected values from these constants, so a change in the JSON
// has to be made here as well.
constexpr float CLOSE = 2;
constexpr float MIDDLE = 3.5f;
constexpr float FAR = 5;
constexpr float SPEED = 2;
constexpr float STEP = 1.0f / 60.0f;

// Speeds and times in round numbers, so the steps can be worked out by hand.
std::string BossTemplate() {
    // Body is mirrored from the start by its x scale of -0.5, which the orbit test relies on. The
    // two DashPosition points lie left and right of the player at the same height, and a dash may
    // begin at either.
    return R"({"name": "Boss", "components": [{"type": "MTB3", "CloseRingRadius": 2, "MiddleRingRadius": 3.5,
        "FarRingRadius": 5, "PrepareTime": 0.5, "SummonSpeed": 1, "DashSpeed": 6, "DashSuccessTime": 1,
        "DashFailedTime": 0.5, "CombatMovementConst": 2, "DashPosition": [[-6, 4, 0], [6, 4, 0]]}],
      "children": [
        {"name": "Body", "scale": [-0.5, 0.5, 1], "components": [
          {"type": "SkeletonAnimation", "skeleton": "Skeletons/BossMTB3", "animation": "idle", "loop": true}]},
        {"name": "HitCollider", "layer": 10, "components": [{"type": "CircleCollider2D", "radius": 1.3}]},
        {"name": "AttackCollider", "components": [{"type": "CircleCollider2D", "radius": 2, "isTrigger": true}]}]})";
}

// A role whose shield is up.
class ShieldedRole : public BaseRole {
public:
    // Fills the container inherited from BaseRole, so a boss that asks its hit target about buffs
    // gets Shield's answers without a real buff being applied.
    ShieldedRole() { _buffContainer = std::make_unique<Shield>(); }
    EnumSideType SideType() const override { return EnumSideType::Player; }

private:
    struct Shield : IBuffQuery {
        // True for FragileProtection alone; a question about another buff type gets false, so the
        // daze in the dash test can come from nothing but the shield.
        bool ContainsBuffOfType(EnumBuffType type) const override {
            return type == EnumBuffType::FragileProtection;
        }
        bool IsFirstInvisibleBuffInvisible() const override { return false; }
    };
};

class MTB3Test : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        WriteContent("Skeletons/BossMTB3.skel.json",
                     battletest::ReadSource("content/Skeletons/BossMTB3.skel.json"));
        // A fatal failure inside StartWith returns from StartWith alone, and the wrapper makes
        // SetUp stop too. Times in the rows are milliseconds: the bite (3101) waits 1 s before its
        // first use, the summon (3102) 0.5 s, and the dash (3103) names no initial wait.
        ASSERT_NO_FATAL_FAILURE(StartWith(
            R"([{"ID": 2391, "HP": 100, "SPD": 2, "Skill": 3101, "Skill2": 3102, "Skill3": 3103,
                 "Address": "Enemy/Mtb", "DamageSkin": true, "AnimationIdle": 1, "AnimationHurt": 2,
                 "AnimationDie": 3, "AnimationExtra": 7}])",
            {{"Enemy/Mtb", BossTemplate()}},
            R"([{"ID": 3101, "AnimationID": 4, "InitialCD": 1000, "Duration": 3000, "CoolDown": 1000,
                 "DamageCheckType": 1, "DamageCheckStart": 0, "DamageCheckDuration": 3000},
                {"ID": 3102, "AnimationID": 5, "InitialCD": 500, "Duration": 1000, "CoolDown": 5000},
                {"ID": 3103, "AnimationID": 6, "Duration": 4000, "CoolDown": 300,
                 "DamageCheckType": 1, "DamageCheckStart": 0, "DamageCheckDuration": 4000}])"));
        // PlayedOn reports these IDs, so they are what the tests compare with. Idle, die and
        // stunned share track 0 and replace one another, while hit plays on track 1, so a hurt
        // boss still shows its idle row on track 0.
        ASSERT_TRUE(_animations.ParseJson(R"([
            {"ID": 1, "Track": 0, "AnimationName": "idle", "Duration": 2000, "IsLoop": true},
            {"ID": 2, "Track": 1, "AnimationName": "hit", "Duration": 300, "IsResetDefault": true},
            {"ID": 3, "Track": 0, "AnimationName": "die", "Duration": 1400},
            {"ID": 4, "Track": 1, "AnimationName": "attack", "Duration": 1000, "IsResetDefault": true, "IsLoop": true},
            {"ID": 5, "Track": 1, "AnimationName": "summon", "Duration": 1200, "IsResetDefault": true},
            {"ID": 6, "Track": 1, "AnimationName": "dash", "Duration": 400, "IsResetDefault": true, "IsLoop": true},
            {"ID": 7, "Track": 0, "AnimationName": "stunned", "Duration": 2000}])",
                                          "AnimationTemplate"));
        // The listener holds the address of a fixture member, so it must be taken off again before
        // the fixture is destroyed; TearDown does that.
        GameControlModule::AddMsgListener<BossHPChangedMessage>(&_bar, &HealthBar::OnChanged);
    }
    void TearDown() override {
        GameControlModule::RemoveMsgListener<BossHPChangedMessage>(&_bar, &HealthBar::OnChanged);
        EnemyTest::TearDown();
    }

    MTB3* SpawnBoss(engine::Vector3 at = {5, 0, 0}) {
        // Spawn can come back null, hence the check before the frame is run; callers that depend
        // on the boss assert on it. Tests that need the state before the first frame call Spawn
        // themselves.
        MTB3* boss = Spawn<MTB3>(BOSS, at);
        if (boss)
            Tick(); // the first frame starts its skills' cool-downs
        return boss;
    }
    // Damage dealt to the boss goes in through GetDamage. What the boss's own skills bring about
    // is fed in through ReceiveDamageInfo instead, and the tests below keep the two paths apart.
    static void Hit(MTB3* boss, int damage) {
        DamageResult hit;
        hit.Damage = damage;
        boss->GetDamage(hit);
    }
    // Frames until the boss is in the phase, at most `limit`; how many it took (-1: never).
    int TickUntil(MTB3* boss, Phase phase, int limit) {
        // The frame runs before the check, so the result is at least 1 on success, and a boss
        // already in the phase still costs a frame. A phase entered on the third Tick returns 3.
        for (int i = 1; i <= limit; ++i) {
            Tick();
            if (boss->CurrentPhase() == phase)
                return i;
        }
        return -1;
    }
    // An empty track, or one without a template, gives 0, which no row in SetUp uses as its ID.
    static int PlayedOn(MTB3* boss, int track) {
        const AnimationTrackInfo* info = boss->GetAnimationController()->Track(track);
        return info && info->Template() ? info->Template()->ID : 0;
    }
    static float Speed(MTB3* boss) { return boss->GetEnemyInfo()->MoveSpeed(); }
    // From a fresh boss through the summon, the withdrawal, the aim and the move-out to the dash.
    MTB3* BossAtTheDash() {
        MTB3* boss = SpawnBoss();
        // 50 of 100 health is exactly the half that starts the summon, so later checks on this
        // boss begin from 50 health. The checks here are EXPECT because ASSERT cannot be used in a
        // function that returns a value; 1200 frames are 20 s, a bound that keeps a stuck boss
        // from hanging the run.
        Hit(boss, 50);
        EXPECT_EQ(boss->CurrentPhase(), Phase::Summon);
        EXPECT_GT(TickUntil(boss, Phase::Dash, 1200), 0);
        return boss;
    }

    HealthBar _bar;
    AnimationConfig _animations;
};

TEST_F(MTB3Test, StartsInCloseCombatAtItsDistanceFromThePlayerWithThreeSkillsAndNoShootPoints) {
    // The point (3, 4) is 5 units from a player at the origin, since 9 + 16 = 25. Spawn is used
    // directly because a single frame would already move the boss to the middle ring.
    MTB3* boss = Spawn<MTB3>(BOSS, {3, 4, 0});
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->CurrentPhase(), Phase::CloseCombat);
    EXPECT_FLOAT_EQ(boss->RoundRadius(), 5);
    EXPECT_EQ(boss->Skills().size(), 3u);
    EXPECT_TRUE(boss->GetShootPoint().empty());
    EXPECT_NE(boss->GetAttackCollider(), nullptr);
    EXPECT_EQ(SpawnEnemyModule::CurrentBoss(), boss);
    EXPECT_EQ(PlayedOn(boss, 0), 1) << "idle at once";
    EXPECT_FLOAT_EQ(Speed(boss), SPEED);
    EXPECT_FLOAT_EQ(boss->DashPosition[1].x, 6);
}

// Each hit on a fresh boss at 5 units (skill 0 still cooling, so its ring is the middle one).
TEST_F(MTB3Test, HitsByPhaseAndHealthRatio) {
    // The field heard lists the health reported to the bar after each hit, in order; an empty list
    // means that no message may be sent at all.
    struct Case {
        const char* name;
        bool atTheDash;
        std::vector<int> damages;
        int health;
        Phase after;
        float radius; // after the hits; < 0: not checked
        std::vector<int> heard;
    };
    // The push weakens with distance and reaches zero on the far ring. From the middle ring, 1 -
    // 3.5 / 5 leaves 0.3, times 3 is 0.9, so one hit moves the boss from 3.5 to 4.4. By the same
    // formula each further hit leaves 0.4 of the remaining gap to 5, which closes in on the far
    // ring without crossing it.
    const float kick = MIDDLE + (1 - MIDDLE / FAR) * 3; // 4.55
    // A hit of 0 is still reported, with the health unchanged. The mid-dash case ends on 50
    // because BossAtTheDash has already taken 50, not because of the two hits of 30.
    const Case cases[] = {
        {"a small hit knocks it back", false, {10}, 90, Phase::CloseCombat, kick, {90}},
        {"a hit of 0: no cost, no knock-back", false, {0}, 100, Phase::CloseCombat, MIDDLE, {100}},
        {"just above half stays in close combat", false, {49}, 51, Phase::CloseCombat, kick, {51}},
        {"exactly half turns to summoning", false, {50}, 50, Phase::Summon, kick, {50}},
        {"a huge first hit: knock-back and turn", false, {80}, 20, Phase::Summon, kick, {20}},
        {"knock-back never passes the far ring",
         false,
         {1, 1, 1, 1, 1},
         95,
         Phase::CloseCombat,
         -1,
         {99, 98, 97, 96, 95}},
        {"once summoning there is no knock-back", false, {50, 10}, 40, Phase::Summon, kick, {50, 40}},
        {"mid-dash hits cost and say nothing", true, {30, 30}, 50, Phase::Dash, -1, {}},
        {"the last hit kills", false, {50, 50}, 0, Phase::Summon, -1, {50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MTB3* boss = c.atTheDash ? BossAtTheDash() : SpawnBoss();
        ASSERT_NE(boss, nullptr);
        // The expected radius starts from exactly 3.5, so the boss has to be settled on the middle
        // ring before the first hit. A boss at the dash is left alone, as its case does not check
        // the radius closely.
        if (!c.atTheDash) {
            Tick(); // one orbit frame puts it on the middle ring
            ASSERT_FLOAT_EQ(boss->RoundRadius(), MIDDLE);
        }
        // Cleared after the boss is prepared; otherwise the hit that BossAtTheDash deals would
        // show up in the mid-dash case.
        _bar.heard.clear();
        for (int damage : c.damages)
            Hit(boss, damage);
        EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), c.health);
        EXPECT_EQ(boss->CurrentPhase(), c.after);
        if (c.radius >= 0) {
            EXPECT_NEAR(boss->RoundRadius(), c.radius, 1e-4f);
        }
        EXPECT_LE(boss->RoundRadius(), FAR);
        EXPECT_EQ(_bar.heard, c.heard);
        EXPECT_EQ(boss->IsDying(), c.health <= 0);
        // The hurt row is expected only from a living boss whose hits were reported. A hit of 0
        // counts as such; hits during the dash do not, and a dead boss is checked for the die row
        // below.
        if (!c.heard.empty() && c.health > 0) {
            EXPECT_EQ(PlayedOn(boss, 1), 2) << "the hurt row";
        }
        if (c.health <= 0) {
            EXPECT_EQ(PlayedOn(boss, 0), 3) << "the die row";
        }
        // Gives a dying boss time to leave the field. IsAlive is asked before the pointer is used
        // again, and a survivor is removed so that the next case starts with its own boss.
        Tick(2);
        if (IsAlive(boss))
            SpawnEnemyModule::SpawnDead(boss, true);
    }
}

TEST_F(MTB3Test, TheSecondStageShowsTheDamagedHull) {
    MTB3* boss = SpawnBoss();
    engine::Skeleton* skeleton = boss->SkeletonAnimation()->GetSkeleton();
    ASSERT_NE(skeleton, nullptr);
    // The skin is compared by pointer across the first hit: 40 damage leaves 60 of 100, above
    // half, so it must not change. The next 10 bring the boss to exactly 50, where the damaged
    // skin is due.
    const engine::SkeletonSkin* before = skeleton->Skin();
    Hit(boss, 40);
    EXPECT_EQ(skeleton->Skin(), before);
    Hit(boss, 10);
    ASSERT_NE(skeleton->Skin(), nullptr);
    EXPECT_EQ(skeleton->Skin()->Name(), "Damaged");
}

TEST_F(MTB3Test, CloseCombatOrbitsAtTheMiddleRingWhileCoolingThenDriftsInAndBacksOffAfterABite) {
    MTB3* boss = Spawn<MTB3>(BOSS, {5, 0, 0});
    Tick();
    // One frame of orbit: Δ = (2·180 ÷ 5) ÷ 60 ÷ 180 rad at the old radius, placed on the middle ring.
    const float delta = (SPEED * 180 / 5) / 60 / 180;
    const engine::Vector3 at = boss->GetTransform().Position();
    EXPECT_NEAR(at.x, MIDDLE * std::cos(delta), 1e-4f);
    EXPECT_NEAR(at.y, MIDDLE * std::sin(delta), 1e-4f);
    // The remainder folds the difference into -180 to 180, so an angle given as -90 passes as 270.
    EXPECT_NEAR(std::remainder(boss->GetTransform().EulerAngles().z - 270, 360.0f), 0, 1e-3f)
        << "facing: 180 to the player, mirrored +180, offset -90";
    EXPECT_TRUE(boss->IsFlippedAxisX());
    // The body keeps the scale it has in the template. Applying the mirror a second time would
    // turn -0.5 into +0.5 and fail here.
    const engine::Vector3 scale = boss->SkeletonAnimation()->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, -0.5f);
    EXPECT_FLOAT_EQ(scale.y, 0.5f);

    // The bite comes off its cool-down within a second and a frame; then it drifts in by
    // 2 ÷ 60 ÷ 2 a frame, down to the close ring.
    SkillBase* bite = boss->SkillAt(MTB3::SKILL_CLOSE_COMBAT);
    int frames = 0;
    // Bounded at 70 frames, a little over the 1 s wait, so a bite that never starts fails the
    // assertion below instead of looping forever.
    while (!bite->IsSkillActive() && frames < 70) {
        Tick();
        ++frames;
    }
    ASSERT_TRUE(bite->IsSkillActive()) << "used as soon as it is available";
    const float r0 = boss->RoundRadius();
    Tick();
    EXPECT_NEAR(boss->RoundRadius(), r0 - SPEED * STEP / 2, 1e-4f);
    // From 3.5 to 2 takes about 90 frames at 1/60 unit a frame, so 120 are enough to reach the
    // close ring and press against it. The bite lasts 3 s, or 180 frames, and is therefore still
    // running when its hit is reported next.
    Tick(120);
    EXPECT_FLOAT_EQ(boss->RoundRadius(), CLOSE) << "not closer than the close ring";

    DamageResult bit;
    // Stands in for the bite touching the craft: the boss gets the result of its own skill, with
    // the target it struck.
    bit.HitTarget = craft;
    boss->ReceiveDamageInfo(bit);
    EXPECT_FALSE(bite->IsSkillActive()) << "ended by its own hit";
    EXPECT_GE(boss->RoundRadius(), CLOSE);
    EXPECT_LE(boss->RoundRadius(), FAR);
    EXPECT_EQ(PlayedOn(boss, 0), 1) << "idle again";
    Tick();
    EXPECT_FLOAT_EQ(boss->RoundRadius(), MIDDLE) << "cooling again: back to the middle ring";
}

TEST_F(MTB3Test, SummonWithdrawAimMoveOutAndDashStepByStep) {
    MTB3* boss = SpawnBoss();
    // With the frame in SpawnBoss this makes 41 frames, about 0.68 s: past the summon's 0.5 s
    // wait, yet short of the bite's 1 s, so no bite is under way when the stage changes.
    Tick(40);
    Hit(boss, 50);
    ASSERT_EQ(boss->CurrentPhase(), Phase::Summon);
    Tick();
    EXPECT_TRUE(boss->IsRadiusTweening()) << "toward the middle ring over 2 s";
    SkillBase* summon = boss->SkillAt(MTB3::SKILL_SUMMON);
    EXPECT_TRUE(summon->IsSkillActive()) << "off its 0.5 s cool-down already";
    EXPECT_FLOAT_EQ(Speed(boss), 1) << "summon speed";
    DamageResult self;
    self.CasterBuff = 8602;
    boss->ReceiveDamageInfo(self);
    EXPECT_TRUE(boss->ContainsBuffOfType(EnumBuffType::Stun)) << "the summon's buff goes on itself";

    // The summon's 1 s ends: off beyond the far ring on its own side.
    const int toPrepare = TickUntil(boss, Phase::MoveToPrepare, 70);
    ASSERT_GT(toPrepare, 0);
    EXPECT_FLOAT_EQ(Speed(boss), SPEED);
    const engine::Vector3 c = PlayerModule::PlayerCenterPosition();
    const engine::Vector3 prepare = boss->PreparePos();
    EXPECT_NEAR(engine::Vector3::Distance(prepare, c), FAR + 1, 1e-4f);
    const engine::Vector3 p = boss->GetTransform().Position();
    // A positive dot product means that the two directions from the player are less than 90
    // degrees apart.
    EXPECT_GT((prepare - c).x * (p - c).x + (prepare - c).y * (p - c).y, 0) << "on its own side";

    ASSERT_GT(TickUntil(boss, Phase::Prepare, 600), 0);
    // Prepare begins once the boss is within 1 unit of the point, so the exact position is not
    // compared.
    EXPECT_LT(engine::Vector3::Distance(boss->GetTransform().Position(), prepare), 1);
    // Half a second of aim, then the move-out point 12 units out, facing it.
    const int aim = TickUntil(boss, Phase::MoveOut, 60);
    // 0.5 s at 60 frames a second is 30; the tolerance of one frame allows for the rounding of
    // summed frame times.
    EXPECT_NEAR(aim, 30, 1);
    EXPECT_NEAR(engine::Vector3::Distance(boss->PreparePos(), c), 12, 1e-3f);

    ASSERT_GT(TickUntil(boss, Phase::Dash, 600), 0);
    const engine::Vector3 start = boss->GetTransform().Position();
    // Either point is accepted, since the test does not fix which side the boss takes. Both are
    // about 7.2 units from the player.
    const bool atADashPoint = engine::Vector3::Distance(start, boss->DashPosition[0]) < 1e-4f ||
                              engine::Vector3::Distance(start, boss->DashPosition[1]) < 1e-4f;
    EXPECT_TRUE(atADashPoint);
    EXPECT_FLOAT_EQ(Speed(boss), 6) << "dash speed";
    EXPECT_FLOAT_EQ(boss->ElapsedTime(), 0);
    Tick();
    EXPECT_TRUE(boss->SkillAt(MTB3::SKILL_DASH)->IsSkillActive());
    EXPECT_LT(engine::Vector3::Distance(boss->GetTransform().Position(), c),
              engine::Vector3::Distance(start, c))
        << "straight at the player";
}

TEST_F(MTB3Test, ADashEndsOnlyWhenItHitsAndAShieldTurnsAHitIntoADaze) {
    struct Case {
        const char* name;
        bool shielded;
        Phase after;
        int extraPlayed;
        int framesToSummon; // DashSuccessTime 1 s or DashFailedTime 0.5 s
    };
    const Case cases[] = {
        {"a hit on the craft", false, Phase::DashSuccess, 1, 60},
        {"a hit on a shield", true, Phase::DashFailed, 7, 30},
    };
    // It stands apart from the craft and serves only as the target named in a hit, so the craft
    // itself stays unshielded in both cases.
    ShieldedRole* shielded = engine::SceneObject::Create("Shielded")->AddComponent<ShieldedRole>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MTB3* boss = BossAtTheDash();
        // 300 frames are 5 s, longer than the dash skill's 4 s duration and 0.3 s cool-down
        // together, so a first dash has run out without a hit and the phase has outlasted it.
        Tick(300);
        EXPECT_EQ(boss->CurrentPhase(), Phase::Dash) << "a miss does not end it";
        SkillBase* dash = boss->SkillAt(MTB3::SKILL_DASH);
        Tick(10);
        ASSERT_TRUE(dash->IsSkillActive());
        DamageResult rammed;
        // The cast gives both arms of the conditional the same pointer type.
        rammed.HitTarget = c.shielded ? static_cast<BaseRole*>(shielded) : craft;
        boss->ReceiveDamageInfo(rammed);
        EXPECT_EQ(boss->CurrentPhase(), c.after);
        EXPECT_FALSE(dash->IsSkillActive());
        EXPECT_FLOAT_EQ(Speed(boss), SPEED);
        EXPECT_FLOAT_EQ(boss->RoundRadius(), CLOSE);
        EXPECT_EQ(PlayedOn(boss, 0), c.extraPlayed);
        // One frame tells the outcomes apart: after a success the boss is placed on the close
        // ring, 2 units from the player, while a dazed boss must not move at all.
        const engine::Vector3 before = boss->GetTransform().Position();
        Tick();
        const bool moved = engine::Vector3::Distance(before, boss->GetTransform().Position()) > 1e-4f;
        EXPECT_EQ(moved, !c.shielded) << "a lap close to the player, or dazed in place";
        if (!c.shielded) {
            EXPECT_NEAR(engine::Vector3::Distance(boss->GetTransform().Position(),
                                                  PlayerModule::PlayerCenterPosition()),
                        CLOSE, 1e-3f);
        }
        // One frame of the wait was already spent on the movement check above, so 60 becomes 59
        // and 30 becomes 29, give or take one.
        EXPECT_NEAR(TickUntil(boss, Phase::Summon, 120), c.framesToSummon - 1, 1);
        SpawnEnemyModule::SpawnDead(boss, true);
    }
}

} // namespace
} // namespace enemytest
