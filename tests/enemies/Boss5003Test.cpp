// The orbiting dasher: its four health states (one step a hit at most), the skill each state
// uses, the reversal timer, and the crazed round of charge, move-out, wait, dash and daze,
// frame by frame, on a small row set and the shipped skeleton.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/AnimationController.h"
#include "battle/animation/AnimationTrackInfo.h"
#include "battle/control/BattleMessages.h"
#include "battle/roles/EnemyInfo.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/SkillBase.h"
#include "enemies/bosses/boss5003/Boss5003.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonSkin.h"
#include "engine/core/Transform.h"
#include "framework/config/AnimationTemplate.h"
#include "tests/enemies/EnemyTestSupport.h"

namespace enemytest {
namespace {

using Phase = Boss5003::Boss5003Phase;
using Status = Boss5003::Boss5003Status;

// Has to match the ID of the enemy row built in SetUp, since SpawnBoss asks for the boss by this
// number.
constexpr int BOSS = 2503;
// The three radii repeat CloseRingRadius, MiddleRingRadius and FarRingRadius in BossTemplate, and
// the speeds below repeat the SPD column, DashSpeed and CombatMovementConst. Change a value in
// both places, or the expectations drift away from the data.
constexpr float CLOSE = 2;
constexpr float MIDDLE = 3.5f;
constexpr float FAR = 5;
constexpr float SPEED = 2;
constexpr float DASH_SPEED = 6;
constexpr float PUSH = 2; // CombatMovementConst
// Length of one frame in seconds, the basis of the frame counts in these tests: 500 ms is 30
// frames, 2 s is 120 and the 3 s charge is 180.
constexpr float STEP = 1.0f / 60.0f;
constexpr float PI = 3.14159265f;

// Times and speeds in round numbers, so the steps can be worked out by hand.
std::string BossTemplate() {
    // The order of DashPosition matters: the mirroring test judges each landing by its index in
    // this list. The two children that share the name ShootPoint are both expected to be
    // collected, and the negative x scale of Body must come through the boss's own mirroring
    // unchanged.
    return R"({"name": "Boss", "components": [{"type": "Boss5003", "ReverseTime": 1, "CloseRingRadius": 2,
        "MiddleRingRadius": 3.5, "FarRingRadius": 5, "DashSpeed": 6, "CombatMovementConst": 2,
        "DashPosition": [[-6, 0, 0], [6, 4, 0], [6, -4, 0], [0, 8, 0]]}],
      "children": [
        {"name": "Body", "scale": [-0.5, 0.5, 1], "components": [
          {"type": "SkeletonAnimation", "skeleton": "Skeletons/Boss5003", "animation": "idle", "loop": true}]},
        {"name": "ShootPoint", "position": [1.3, 0, 0]},
        {"name": "ShootPoint", "position": [-0.9, 0.9, 0]},
        {"name": "HitCollider", "layer": 10, "components": [{"type": "CircleCollider2D", "radius": 1.4}]},
        {"name": "AttackCollider", "components": [{"type": "CircleCollider2D", "radius": 1.6, "isTrigger": true}]}]})";
}

// Fixture that starts the game with one enemy row, four skills and eight animation rows, and
// listens to the boss health messages. ChargeAnimation is the one point of variation: SetUp runs
// after construction, so the virtual call there already reaches a derived fixture's override.
class Boss5003Test : public EnemyTest {
protected:
    // The charge's animation row: 6 ends the charge when it is over, 8 does not say so.
    virtual int ChargeAnimation() const { return 6; }

    // The enemy has 100 health, so damages in the tests read directly as percentages. Skill times
    // are in milliseconds; the InitialCD of 0 on the third skill is what lets the charge begin on
    // the first frame after the boss turns crazed.
    void SetUp() override {
        EnemyTest::SetUp();
        // Puts the shipped skeleton at the content path that the template's SkeletonAnimation
        // names, because the skin checks need its real "Damaged" and "Crazy" skins.
        WriteContent("Skeletons/Boss5003.skel.json",
                     battletest::ReadSource("content/Skeletons/Boss5003.skel.json"));
        // Spliced into the row of skill 3103, the only row that differs between the two fixtures.
        const std::string charge = std::to_string(ChargeAnimation());
        ASSERT_NO_FATAL_FAILURE(StartWith(
            R"([{"ID": 2503, "HP": 100, "SPD": 2, "Skill": 3101, "Skill2": 3102, "Skill3": 3103, "Skill4": 3104,
                 "Address": "Enemy/Dasher", "DamageSkin": true, "AnimationIdle": 1, "AnimationHurt": 2,
                 "AnimationDie": 3}])",
            {{"Enemy/Dasher", BossTemplate()}},
            R"([{"ID": 3101, "AnimationID": 4, "InitialCD": 500, "Duration": 1000, "CoolDown": 1000,
                 "DamageCheckType": 1, "DamageCheckStart": 0, "DamageCheckDuration": 1000},
                {"ID": 3102, "AnimationID": 5, "InitialCD": 500, "Duration": 1000, "CoolDown": 1000,
                 "DamageCheckType": 1, "DamageCheckStart": 0, "DamageCheckDuration": 1000},
                {"ID": 3103, "AnimationID": )" +
                charge + R"(, "InitialCD": 0, "Duration": 3000, "CoolDown": 500,
                 "DamageCheckType": 1, "DamageCheckStart": 0, "DamageCheckDuration": 3000},
                {"ID": 3104, "AnimationID": 7, "Duration": 4000, "CoolDown": 300,
                 "DamageCheckType": 1, "DamageCheckStart": 0, "DamageCheckDuration": 4000}])"));
        // Rows 6 and 8 play the same looping 3 s animation on the same track and differ only in
        // IsResetDefault. PlayedOn returns these IDs, so the numbers in the tests refer to this
        // table.
        ASSERT_TRUE(_animations.ParseJson(R"([
            {"ID": 1, "Track": 0, "AnimationName": "idle", "Duration": 2000, "IsLoop": true},
            {"ID": 2, "Track": 1, "AnimationName": "hit", "Duration": 300, "IsResetDefault": true},
            {"ID": 3, "Track": 0, "AnimationName": "die", "Duration": 1400},
            {"ID": 4, "Track": 1, "AnimationName": "spit", "Duration": 900, "IsResetDefault": true},
            {"ID": 5, "Track": 1, "AnimationName": "volley", "Duration": 1200, "IsResetDefault": true},
            {"ID": 6, "Track": 1, "AnimationName": "charge", "Duration": 3000, "IsResetDefault": true, "IsLoop": true},
            {"ID": 7, "Track": 1, "AnimationName": "dash", "Duration": 600, "IsResetDefault": true, "IsLoop": true},
            {"ID": 8, "Track": 1, "AnimationName": "charge", "Duration": 3000, "IsLoop": true}])",
                                          "AnimationTemplate"));
        GameControlModule::AddMsgListener<BossHPChangedMessage>(&_bar, &HealthBar::OnChanged);
    }
    // The listener was registered with the address of _bar, a member that dies with the fixture,
    // so it has to be removed with the same object and method before the test object goes away.
    void TearDown() override {
        GameControlModule::RemoveMsgListener<BossHPChangedMessage>(&_bar, &HealthBar::OnChanged);
        EnemyTest::TearDown();
    }

    // The default spot lies on the middle ring at angle 0, so the boss begins at its orbit radius
    // and the first step can be calculated from the x axis.
    Boss5003* SpawnBoss(engine::Vector3 at = {MIDDLE, 0, 0}) { return Spawn<Boss5003>(BOSS, at); }
    // Delivers a hit directly, without colliders or a frame passing, so its effects can be read
    // straight afterwards. A buff of 0 stands for none.
    static void Hit(Boss5003* boss, int damage, int buff = 0) {
        DamageResult hit;
        hit.Damage = damage;
        hit.TargetBuff = buff;
        boss->GetDamage(hit);
    }
    // Frames until the boss is in the phase, at most `limit`; how many it took (-1: never).
    int TickUntil(Boss5003* boss, Phase phase, int limit) {
        // Ticks before it looks, so the result is at least 1 even if the boss was already in the
        // phase on entry. A caller that needs a new entry into a phase must first have left it.
        for (int i = 1; i <= limit; ++i) {
            Tick();
            if (boss->CurrentPhase() == phase)
                return i;
        }
        return -1;
    }
    // Gives the row ID playing on the track, or 0 when the track has no info or no template. The
    // rows start at ID 1, so 0 cannot be mistaken for one.
    static int PlayedOn(Boss5003* boss, int track) {
        const AnimationTrackInfo* info = boss->GetAnimationController()->Track(track);
        return info && info->Template() ? info->Template()->ID : 0;
    }
    static float Speed(Boss5003* boss) { return boss->GetEnemyInfo()->MoveSpeed(); }
    static bool Active(Boss5003* boss, int skill) {
        return boss->SkillAt(static_cast<size_t>(skill))->IsSkillActive();
    }
    // Measured about the world origin, so it equals the orbit angle only while the player's centre
    // is there. The result jumps between π and -π, so a difference of two angles has to be wrapped
    // before it is compared.
    static float Angle(Boss5003* boss) {
        const engine::Vector3 p = boss->GetTransform().Position();
        return std::atan2(p.y, p.x);
    }
    // A fresh boss brought to its crazed state in three hits (100 -> 90 -> 50 -> 30).
    Boss5003* CrazyBoss() {
        // The damage must be split into three hits, as a single one of 70 would move the status
        // only one step. No frame runs here, so the boss is still in its Normal phase and the
        // charge starts on the caller's first Tick. EXPECT is used because a fatal ASSERT needs a
        // function returning void.
        Boss5003* boss = SpawnBoss();
        Hit(boss, 10);
        Hit(boss, 40);
        Hit(boss, 20);
        EXPECT_EQ(boss->CurrentStatus(), Status::Crazy);
        return boss;
    }
    // From a crazed boss through its first charge and the move-out to the wait before the dash.
    Boss5003* BossWaitingToDash() {
        // The limit of 1200 frames is 20 s, leaving ample room for the 180-frame charge and the
        // flight outward.
        Boss5003* boss = CrazyBoss();
        EXPECT_GT(TickUntil(boss, Phase::WaitToDash, 1200), 0);
        return boss;
    }

    HealthBar _bar;
    AnimationConfig _animations;
};

TEST_F(Boss5003Test, StartsHealthyOnTheMiddleRingWithFourSkillsAndNoIdle) {
    // (3, 4) is 5 units from the origin, the far ring's radius, so a round radius of 3.5 cannot
    // have come from the spawn distance.
    Boss5003* boss = Spawn<Boss5003>(BOSS, {3, 4, 0});
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->CurrentPhase(), Phase::Normal);
    EXPECT_EQ(boss->CurrentStatus(), Status::Healthy);
    EXPECT_EQ(boss->LastCrazySkill(), Phase::Undefined);
    EXPECT_FLOAT_EQ(boss->RoundRadius(), MIDDLE) << "the middle ring, whatever its distance";
    EXPECT_FLOAT_EQ(boss->MoveDirection(), 1);
    EXPECT_TRUE(boss->MoveWise());
    EXPECT_EQ(boss->Skills().size(), 4u);
    EXPECT_EQ(boss->GetShootPoint().size(), 2u);
    EXPECT_NE(boss->GetAttackCollider(), nullptr);
    EXPECT_EQ(SpawnEnemyModule::CurrentBoss(), boss);
    EXPECT_EQ(PlayedOn(boss, 0), 0) << "no idle at the start";
    EXPECT_FLOAT_EQ(Speed(boss), SPEED);
    // The last entry of the list: reading 8 here shows that all four points arrived in their
    // order.
    EXPECT_FLOAT_EQ(boss->DashPosition[3].y, 8);
    EXPECT_FLOAT_EQ(boss->ReverseTime, 1);
}

// The status steps at 0.9, 0.5 and 0.3 of its health, forward only and one step a hit.
TEST_F(Boss5003Test, StatusStepsOneAtATimeAtItsThresholds) {
    // One row is a sequence of hits on a new boss and the state expected after the last of them.
    struct Case {
        const char* name;
        std::vector<int> damages;
        Status after;
        int health;
        const char* skin; // "" for the starting one
    };
    // Thresholds are inclusive, so they are tested in pairs: 91 and 90, 51 and 50, 31 and 30. For
    // {80, 1, 1} health goes 20, 19, 18 and the status goes Damaged, HeavilyDamaged, Crazy,
    // although 20 is already below every threshold. The first step keeps the starting skin; only
    // the second and third change it.
    const Case cases[] = {
        {"just above 0.9 stays healthy", {9}, Status::Healthy, 91, ""},
        {"exactly 0.9 is damaged", {10}, Status::Damaged, 90, ""},
        {"a huge first hit is one step only", {80}, Status::Damaged, 20, ""},
        {"a hit of 0 at full health changes nothing", {0}, Status::Healthy, 100, ""},
        {"just above half stays damaged", {10, 39}, Status::Damaged, 51, ""},
        {"exactly half is heavily damaged", {10, 40}, Status::HeavilyDamaged, 50, "Damaged"},
        {"just above 0.3 stays heavily damaged", {10, 40, 19}, Status::HeavilyDamaged, 31, "Damaged"},
        {"exactly 0.3 is crazed", {10, 40, 20}, Status::Crazy, 30, "Crazy"},
        {"far below every threshold: a step a hit", {80, 1, 1}, Status::Crazy, 18, "Crazy"},
        {"two of three steps", {80, 1}, Status::HeavilyDamaged, 19, "Damaged"},
        {"crazed is the last state", {80, 1, 1, 1}, Status::Crazy, 17, "Crazy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boss5003* boss = SpawnBoss();
        ASSERT_NE(boss, nullptr);
        engine::Skeleton* skeleton = boss->SkeletonAnimation()->GetSkeleton();
        ASSERT_NE(skeleton, nullptr);
        // Kept as a pointer from before the first hit, so the rows without a skin name can check
        // that the very same skin is still set.
        const engine::SkeletonSkin* start = skeleton->Skin();
        // The bar is shared by all the cases, so messages from the previous boss have to go before
        // this one is hit.
        _bar.heard.clear();
        std::vector<int> heard;
        int health = 100;
        for (int damage : c.damages) {
            Hit(boss, damage);
            // Expects one message for each hit, carrying the health left: {10, 40, 20} gives 90,
            // 50, 30. The hit of 0 is expected to report 100 as well.
            heard.push_back(health -= damage);
        }
        EXPECT_EQ(boss->CurrentStatus(), c.after);
        EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), c.health);
        EXPECT_EQ(_bar.heard, heard);
        EXPECT_EQ(PlayedOn(boss, 1), 2) << "the hurt row";
        if (std::string(c.skin).empty()) {
            EXPECT_EQ(skeleton->Skin(), start);
        } else {
            ASSERT_NE(skeleton->Skin(), nullptr);
            EXPECT_EQ(skeleton->Skin()->Name(), c.skin);
        }
        SpawnEnemyModule::SpawnDead(boss, true);
    }
}

// Which skill each state uses from its orbit, and when (skills 0 and 1 cool for 0.5 s first).
TEST_F(Boss5003Test, EachStateUsesItsOwnSkill) {
    // One row gives the hits that bring the boss to a state, then the first skill seen active, the
    // frame it appears on and the phase at that moment.
    struct Case {
        const char* name;
        std::vector<int> damages;
        int skill;  // -1: none within two seconds
        int frames; // until it is used
        Phase phase;
    };
    const Case cases[] = {
        {"healthy only circles", {}, -1, 0, Phase::Normal},
        {"damaged: the first attack once it has cooled", {10}, Boss5003::SKILL_DAMAGED, 30, Phase::Normal},
        {"heavily damaged: the second", {10, 40}, Boss5003::SKILL_HEAVILY_DAMAGED, 30, Phase::Normal},
        {"crazed: the charge at once", {10, 40, 20}, Boss5003::SKILL_CHARGE, 1, Phase::CloseCombat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boss5003* boss = SpawnBoss();
        for (int damage : c.damages)
            Hit(boss, damage);
        int used = -1;
        int frames = 0;
        // Stops on the first frame with an active skill, or after 120 frames (2 s), which is well
        // past the 30 frames of initial cooldown. The healthy boss has to run the whole time
        // without using one.
        while (used < 0 && frames < 120) {
            Tick();
            ++frames;
            for (int i = 0; i < Boss5003::SKILL_FIELDS; ++i)
                if (Active(boss, i))
                    used = i;
        }
        EXPECT_EQ(used, c.skill);
        // Without a skill the loop ends at its limit, so the frame count says nothing and is not
        // compared.
        if (c.skill >= 0) {
            EXPECT_NEAR(frames, c.frames, 1);
        }
        // The first two attacks are used from the orbit and leave the phase at Normal; the charge
        // is the one that changes it.
        EXPECT_EQ(boss->CurrentPhase(), c.phase);
        SpawnEnemyModule::SpawnDead(boss, true);
    }
}

TEST_F(Boss5003Test, OrbitsAtAFixedAngularStepFacingThePlayerAndMirrorsByItsSense) {
    Boss5003* boss = SpawnBoss({MIDDLE, 0, 0});
    // For radius 3.5: 900 ÷ 3.5 = 257.14, ÷ 60 = 4.286, ÷ 180 = 0.0238 rad, about 1.36 degrees.
    // One frame therefore takes the boss from (3.5, 0) to roughly (3.499, 0.083).
    Tick();
    // Δ = (900 ÷ r) ÷ 60 ÷ 180 rad a frame, whatever the move speed.
    const float delta = (900 / MIDDLE) / 60 / 180;
    const engine::Vector3 at = boss->GetTransform().Position();
    EXPECT_NEAR(at.x, MIDDLE * std::cos(delta), 1e-4f);
    EXPECT_NEAR(at.y, MIDDLE * std::sin(delta), 1e-4f);
    // Wrapping the difference makes 180 and -180 count as the same direction. The expected 180 is
    // the view from the spawn point; from the spot 1.36 degrees further on it would be about
    // 181.36, outside the tolerance.
    EXPECT_NEAR(std::remainder(boss->GetTransform().EulerAngles().z - 180, 360.0f), 0, 1e-3f)
        << "toward the player, +180 mirrored, -180 offset";
    EXPECT_TRUE(boss->IsFlippedAxisX());
    EXPECT_FALSE(boss->IsFlippedAxisY());
    // The body keeps the scale from the template, because the mirroring is applied to the boss's
    // own transform, checked just below.
    const engine::Vector3 skeletonScale = boss->SkeletonAnimation()->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(skeletonScale.x, -0.5f);
    EXPECT_FLOAT_EQ(skeletonScale.y, 0.5f);
    EXPECT_FLOAT_EQ(boss->GetTransform().LocalScale().y, -1) << "mirrored upright while clockwise-wise";
    EXPECT_TRUE(boss->IsRadiusTweening()) << "held on the middle ring by its tween";

    // ReverseTime 1 s: the sense and the mirroring flip on the 60th frame, and again 60 later.
    struct Flip {
        int frame;
        float direction;
        float scaleY;
    };
    // Each sample ticks up to its frame and then measures the next one, so 58 looks at the turn
    // from frame 58 to 59 and 61 at that from 61 to 62. This leaves out the flip frames
    // themselves, where one frame of rounding could decide the sense.
    const Flip flips[] = {{58, 1, -1}, {61, -1, 1}, {118, -1, 1}, {121, 1, -1}};
    // Starts at 1 because one Tick has already run above.
    int frame = 1;
    for (const Flip& f : flips) {
        SCOPED_TRACE(f.frame);
        for (; frame < f.frame; ++frame)
            Tick();
        const float a0 = Angle(boss);
        Tick();
        ++frame;
        // Keeps a step across the ±π seam small: from 3.13 to -3.13 the plain difference is -6.26,
        // which wraps to about 0.023.
        const float turned = std::remainder(Angle(boss) - a0, 2 * PI);
        EXPECT_FLOAT_EQ(boss->MoveDirection(), f.direction);
        EXPECT_FLOAT_EQ(boss->GetTransform().LocalScale().y, f.scaleY);
        EXPECT_NEAR(turned, f.direction * delta, 1e-3f) << "one frame's turn in the current sense";
    }
    EXPECT_NEAR(
        engine::Vector3::Distance(boss->GetTransform().Position(), PlayerModule::PlayerCenterPosition()),
        MIDDLE, 1e-3f);
}

// The crazed round, step by step: charge, back to its orbit, move-out, jump to a dash point,
// two seconds of wait, the dash, and back to the close ring when it hits.
TEST_F(Boss5003Test, CrazedChargeThenMoveOutWaitAndDashStepByStep) {
    Boss5003* boss = CrazyBoss();
    Tick();
    ASSERT_EQ(boss->CurrentPhase(), Phase::CloseCombat);
    EXPECT_EQ(boss->LastCrazySkill(), Phase::CloseCombat);
    EXPECT_TRUE(Active(boss, Boss5003::SKILL_CHARGE));
    EXPECT_EQ(PlayedOn(boss, 1), 6) << "the charge row";

    // While its middle-ring tween runs out it holds the ring; then it drifts in 2 ÷ 60 ÷ 2 a
    // frame down to the close ring, and a hit pushes it out by 2.
    while (boss->IsRadiusTweening())
        Tick();
    const float r0 = boss->RoundRadius();
    Tick();
    // Each frame closes in by 2 × (1 ÷ 60) ÷ 2 = 0.0167. The same constant divides the drift and
    // sets the distance a hit pushes the boss out.
    EXPECT_NEAR(boss->RoundRadius(), r0 - SPEED * STEP / PUSH, 1e-4f);
    // From 3.5 down to 2 is 1.5 units, or 90 frames at that rate. With the one above this makes
    // 96, so the last few frames test the lower limit.
    Tick(95);
    EXPECT_FLOAT_EQ(boss->RoundRadius(), CLOSE) << "not closer than the close ring";
    Hit(boss, 1);
    // No frame runs between the hit and the check, so the push appears whole, 2 + 2 = 4, before
    // any drift eats into it.
    EXPECT_FLOAT_EQ(boss->RoundRadius(), CLOSE + PUSH);
    Hit(boss, 0);
    EXPECT_FLOAT_EQ(boss->RoundRadius(), CLOSE + PUSH) << "a hit of 0 pushes nothing";

    // The 3 s charge ends with its animation: idle again, and the orbit.
    const int toNormal = TickUntil(boss, Phase::Normal, 200);
    ASSERT_GT(toNormal, 0);
    EXPECT_FALSE(Active(boss, Boss5003::SKILL_CHARGE));
    EXPECT_EQ(PlayedOn(boss, 0), 1) << "idle";
    // Next frame: the move-out point 12 units out on its own side.
    const engine::Vector3 c = PlayerModule::PlayerCenterPosition();
    // Taken before the Tick that enters MoveOut, since the point is chosen from where the boss
    // stood.
    const engine::Vector3 from = boss->GetTransform().Position();
    Tick();
    ASSERT_EQ(boss->CurrentPhase(), Phase::MoveOut);
    // The turn is already booked as a dash when the move-out starts, not when the dash itself
    // begins.
    EXPECT_EQ(boss->LastCrazySkill(), Phase::Dash);
    EXPECT_NEAR(engine::Vector3::Distance(boss->PreparePos(), c), 12, 1e-3f);
    // A positive dot product means the move-out point and the boss's former position lie less than
    // 90 degrees apart as seen from the player.
    EXPECT_GT((boss->PreparePos() - c).x * (from - c).x + (boss->PreparePos() - c).y * (from - c).y, 0);

    // Remembered here and compared during the dash, so the countdown must stand still through the
    // move-out, the wait and the dash alike.
    const float countDown = boss->ReverseCountDown();
    ASSERT_GT(TickUntil(boss, Phase::WaitToDash, 600), 0);
    const engine::Vector3 start = boss->GetTransform().Position();
    // Any of the points will do, because which one is picked is random.
    bool atADashPoint = false;
    for (const engine::Vector3& point : boss->DashPosition)
        atADashPoint = atADashPoint || engine::Vector3::Distance(start, point) < 1e-4f;
    EXPECT_TRUE(atADashPoint);
    // The dash speed is in force from the landing on, two seconds before the boss moves with it.
    EXPECT_FLOAT_EQ(Speed(boss), DASH_SPEED);
    EXPECT_FLOAT_EQ(boss->ElapsedTime(), 0);

    // Two seconds of wait, on the spot, then the dash skill and straight at the player.
    EXPECT_NEAR(TickUntil(boss, Phase::Dash, 200), 120, 1);
    EXPECT_EQ(boss->GetTransform().Position(), start);
    // The phase changes one frame before the skill becomes active and the boss moves, hence the
    // extra Tick.
    Tick();
    EXPECT_TRUE(Active(boss, Boss5003::SKILL_DASH));
    EXPECT_LT(engine::Vector3::Distance(boss->GetTransform().Position(), c),
              engine::Vector3::Distance(start, c));
    EXPECT_FLOAT_EQ(boss->ReverseCountDown(), countDown) << "no reversal counting off its orbit";

    // Stands in for the report of the boss's own attack landing on the craft, so the test need not
    // wait for a real collision. During a dash this report ends it and restores the normal speed.
    DamageResult rammed;
    rammed.HitTarget = craft;
    rammed.CasterBuff = 8602;
    boss->ReceiveDamageInfo(rammed);
    EXPECT_EQ(boss->CurrentPhase(), Phase::Normal);
    EXPECT_FLOAT_EQ(Speed(boss), SPEED);
    EXPECT_FLOAT_EQ(boss->RoundRadius(), CLOSE);
    EXPECT_TRUE(boss->ContainsBuffOfType(EnumBuffType::Stun)) << "the hit's caster buff goes on itself";
}

TEST_F(Boss5003Test, CrazedChargesAndDashesTakeStrictTurnsStartingWithACharge) {
    Boss5003* boss = CrazyBoss();
    std::vector<Phase> actions;
    Phase last = boss->CurrentPhase();
    int dashes = 0;
    // At most 3600 frames, one minute, so a boss that stops changing phase makes the comparison
    // below fail instead of looping forever.
    for (int i = 0; i < 60 * 60 && dashes < 3; ++i) {
        Tick();
        const Phase now = boss->CurrentPhase();
        // Notes only the frame on which a phase is entered; a charge of 180 frames counts as one
        // action.
        if (now != last && (now == Phase::CloseCombat || now == Phase::MoveOut))
            actions.push_back(now);
        if (now == Phase::Dash && last != Phase::Dash) {
            ++dashes;
            // Every other dash is shot down, the others ram the craft.
            if (dashes % 2 == 1) {
                DamageResult rammed;
                rammed.HitTarget = craft;
                boss->ReceiveDamageInfo(rammed);
            } else {
                Hit(boss, 1);
            }
        }
        // Read again rather than taken from `now`, because the ram or the hit above can change the
        // phase within the same pass.
        last = boss->CurrentPhase();
    }
    // The order is the same after a dash that rams and after one that is shot down, so a failed
    // dash still uses up its turn.
    const std::vector<Phase> expected = {Phase::CloseCombat, Phase::MoveOut,     Phase::CloseCombat,
                                         Phase::MoveOut,     Phase::CloseCombat, Phase::MoveOut};
    EXPECT_EQ(actions, expected);
}

// Shot out of its dash it circles dazed for 3 s, still at its dash speed; only a dash that
// reaches the player brings its own speed back.
TEST_F(Boss5003Test, ADashCutShortKeepsTheDashSpeedUntilADashHits) {
    Boss5003* boss = BossWaitingToDash();
    ASSERT_GT(TickUntil(boss, Phase::Dash, 200), 0);
    // The skill only becomes active on the frame after the phase change; without this Tick there
    // would be no running skill for the hit to end.
    Tick();
    ASSERT_TRUE(Active(boss, Boss5003::SKILL_DASH));
    Hit(boss, 1);
    EXPECT_EQ(boss->CurrentPhase(), Phase::DashFailed);
    EXPECT_FALSE(Active(boss, Boss5003::SKILL_DASH)) << "ended by the hit";
    EXPECT_FLOAT_EQ(boss->ElapsedTime(), 0);
    EXPECT_FLOAT_EQ(Speed(boss), DASH_SPEED);
    const float countDown = boss->ReverseCountDown();
    Tick();
    EXPECT_TRUE(boss->IsRadiusTweening()) << "a fresh 1 s tween toward the middle ring every frame";
    Tick(30);
    EXPECT_NEAR(
        engine::Vector3::Distance(boss->GetTransform().Position(), PlayerModule::PlayerCenterPosition()),
        MIDDLE, 1e-3f)
        << "circling on the middle ring";
    EXPECT_FLOAT_EQ(boss->ReverseCountDown(), countDown) << "no reversal while dazed";
    // The daze lasts 3 s, or 180 frames, of which 1 + 30 have already been ticked, leaving 149.
    EXPECT_NEAR(TickUntil(boss, Phase::Normal, 240), 180 - 31, 1);
    EXPECT_FLOAT_EQ(Speed(boss), DASH_SPEED);

    // The next round: a charge and a move-out at the dash speed, then a dash that hits.
    ASSERT_GT(TickUntil(boss, Phase::CloseCombat, 300), 0);
    EXPECT_FLOAT_EQ(Speed(boss), DASH_SPEED);
    ASSERT_GT(TickUntil(boss, Phase::Dash, 1200), 0);
    DamageResult rammed;
    rammed.HitTarget = craft;
    boss->ReceiveDamageInfo(rammed);
    EXPECT_FLOAT_EQ(Speed(boss), SPEED);
}

TEST_F(Boss5003Test, ADashEndsWhenThePlayerIsDead) {
    Boss5003* boss = BossWaitingToDash();
    ASSERT_GT(TickUntil(boss, Phase::Dash, 200), 0);
    Tick(10);
    EXPECT_EQ(boss->CurrentPhase(), Phase::Dash) << "a miss does not end it";
    // Sets the health directly instead of hitting the craft, so the dash can end only because the
    // boss notices the dead player on its next frame. As no hit was reported, the dash speed
    // stays.
    craft->PropertyInfo()->SetHealthPoint(0);
    Tick();
    EXPECT_EQ(boss->CurrentPhase(), Phase::Normal);
    EXPECT_FLOAT_EQ(Speed(boss), DASH_SPEED);
}

// Where it lands for the dash says which way up it flies: the first point mirrors it
// vertically, the second and third both ways, any other only horizontally. A point counts as
// the first one it equals.
TEST_F(Boss5003Test, TheDashPointChoosesTheMirroring) {
    // Must equal the four template points in value and order, as byEntry below is indexed the same
    // way.
    const engine::Vector3 a{-6, 0, 0};
    const engine::Vector3 b{6, 4, 0};
    const engine::Vector3 c{6, -4, 0};
    const engine::Vector3 d{0, 8, 0};
    struct Case {
        const char* name;
        std::vector<engine::Vector3> points;
        engine::Vector3 scale;
    };
    // Lists with one distinct point take the chance out of the pick. With {a, a} either copy must
    // give the first point's scale; judged by its own index, the second would give (-1, -1, 1). An
    // empty list falls under the rule for any other point.
    const Case cases[] = {
        {"the only point is the first", {a}, {1, -1, 1}},
        {"a copy of the first counts as the first", {a, a}, {1, -1, 1}},
        {"no points: where it stands", {}, {-1, 1, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Boss5003* boss = CrazyBoss();
        // Replaced before the first frame, so the whole round through to the landing uses this
        // list.
        boss->DashPosition = k.points;
        ASSERT_GT(TickUntil(boss, Phase::WaitToDash, 1200), 0);
        EXPECT_EQ(boss->GetTransform().LocalScale(), k.scale);
        SpawnEnemyModule::SpawnDead(boss, true);
    }
    // With all four points, every landing follows the rule for the point it landed on.
    Boss5003* boss = CrazyBoss();
    const engine::Vector3 byEntry[] = {{1, -1, 1}, {-1, -1, 1}, {-1, -1, 1}, {-1, 1, 1}};
    std::vector<bool> seen(4, false);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        ASSERT_GT(TickUntil(boss, Phase::WaitToDash, 1200), 0);
        const engine::Vector3 at = boss->GetTransform().Position();
        int entry = -1;
        const engine::Vector3 points[] = {a, b, c, d};
        // Stops at the first match, the same rule by which the boss resolves equal points.
        for (int i = 0; i < 4 && entry < 0; ++i)
            if (engine::Vector3::Distance(at, points[i]) < 1e-5f)
                entry = i;
        ASSERT_GE(entry, 0);
        seen[static_cast<size_t>(entry)] = true;
        EXPECT_EQ(boss->GetTransform().LocalScale(), byEntry[entry]);
        // Each round has to finish its dash with a ram, since a miss alone does not end it and the
        // next landing would never come.
        ASSERT_GT(TickUntil(boss, Phase::Dash, 200), 0);
        DamageResult rammed;
        rammed.HitTarget = craft;
        boss->ReceiveDamageInfo(rammed);
    }
    int kinds = 0;
    for (bool s : seen)
        kinds += s ? 1 : 0;
    // Asks for just two different points in eight landings, so the test does not depend on the
    // exact sequence the seed gives.
    EXPECT_GE(kinds, 2) << "the seeded picks land on more than one point";
}

TEST_F(Boss5003Test, BuffsFromHitsAndItsOwnHitsGoOnItselfAndAZeroIdIsNone) {
    Boss5003* boss = SpawnBoss();
    Hit(boss, 1, 0);
    EXPECT_FALSE(boss->ContainsBuffOfType(EnumBuffType::Stun));
    Hit(boss, 1, 8602);
    EXPECT_TRUE(boss->ContainsBuffOfType(EnumBuffType::Stun));
    // HitTarget stays unset and the boss is on its orbit, so only the caster buff is in play and
    // the phase must not move.
    DamageResult own;
    own.CasterBuff = 8601;
    boss->ReceiveDamageInfo(own);
    EXPECT_EQ(boss->CurrentPhase(), Phase::Normal) << "outside a dash its own hits change no phase";
}

TEST_F(Boss5003Test, TheLastHitStandsItUprightAndStartsTheDeathOnce) {
    Boss5003* boss = CrazyBoss();
    // The landing is used because every mirroring rule there gives a scale other than (1, 1, 1);
    // the check that follows makes sure there is something to set upright.
    ASSERT_GT(TickUntil(boss, Phase::WaitToDash, 1200), 0);
    ASSERT_NE(boss->GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
    _bar.heard.clear();
    // Exactly the health left after 100 - 10 - 40 - 20, so the boss reaches 0.
    Hit(boss, 30);
    EXPECT_TRUE(boss->IsDying());
    EXPECT_EQ(boss->GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_NEAR(std::remainder(boss->GetTransform().LocalEulerAngles().z, 360.0f), 0, 1e-3f);
    EXPECT_EQ(PlayedOn(boss, 0), 3) << "the die row";
    Hit(boss, 5);
    EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), 0) << "a hit after death is ignored";
    // One message for two hits: the list was cleared just before, and the hit on the dying boss
    // must not report again.
    EXPECT_EQ(_bar.heard, std::vector<int>{0});
    Tick(3);
    EXPECT_FALSE(IsAlive(boss)) << "no death cut-scene here: it leaves at once";
}

// A charge whose animation row does not report its end must still end with the charge.
class Boss5003QuietChargeTest : public Boss5003Test {
protected:
    // Picks the row without IsResetDefault. Only tests declared on this fixture use it; those of
    // the base fixture are not run again.
    int ChargeAnimation() const override { return 8; }
};

TEST_F(Boss5003QuietChargeTest, TheChargeEndsWithTheSkillEvenWhenItsAnimationSaysNothing) {
    Boss5003* boss = CrazyBoss();
    Tick();
    ASSERT_EQ(boss->CurrentPhase(), Phase::CloseCombat);
    // The skill's Duration of 3000 ms is 180 frames, so the phase has to end by the skill's own
    // time, give or take two frames.
    EXPECT_NEAR(TickUntil(boss, Phase::Normal, 240), 180, 2);
    // The move-out must follow within five frames, which shows that the round goes on and does not
    // merely drop back to the orbit.
    EXPECT_GT(TickUntil(boss, Phase::MoveOut, 5), 0) << "and the dash follows";
}

} // namespace
} // namespace enemytest
