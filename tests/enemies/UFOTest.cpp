// The three-stage saucer: its stage changes by health ratio, the flying approach and warning,
// the crash and the wait for the first ground jump, the jump's path frame by frame, the tank's
// choice of skill, and its facing, on a small row set and the shipped skeleton.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/AnimationController.h"
#include "battle/animation/AnimationTrackInfo.h"
#include "battle/buffs/EnumBuffType.h"
#include "battle/control/BattleMessages.h"
#include "battle/roles/EnemyInfo.h"
#include "battle/skills/SkillBase.h"
#include "enemies/bosses/ufo/UFO.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonSkin.h"
#include "engine/core/Transform.h"
#include "framework/config/AnimationTemplate.h"
#include "tests/enemies/EnemyTestSupport.h"

namespace enemytest {
namespace {

using Phase = UFO::EnumUFOPhase;

constexpr int BOSS = 3916;
constexpr float SPEED = 3;
constexpr float REACH = 5;     // the flying attack's Distance
constexpr float FALL = 3;      // units per second
constexpr float HIGHT = 2;     // the jump's height
constexpr float HALF_JUMP = 1; // the tank jump's Duration, 1000 ms
// Animation rows: the row's own, then the stages'.
constexpr int ROW_HURT = 2, ROW_DIE = 3, ROW_EXTRA = 4;
constexpr int FLY_IDLE = 11, GROUND_IDLE = 12, TANK_IDLE = 13, TANK_MOVE = 14;
constexpr int FLY_HURT = 21, GROUND_HURT = 22, TANK_HURT = 23;

std::string BossTemplate() {
    return R"({"name": "Boss", "components": [{"type": "UFO", "_flyingIdle": 11, "_groundIdle": 12,
        "_tankIdle": 13, "_tankMoveAnimation": 14, "_flyingHurt": 21, "_groundHurt": 22, "_tankHurt": 23,
        "_flyWarningTime": 0.5, "_fallingSpeed": 3, "_jumpHight": 2, "_tankDistance": 4,
        "_stage2HpRatio": 0.66, "_stage3HpRatio": 0.33}],
      "children": [
        {"name": "Body", "components": [
          {"type": "SkeletonAnimation", "skeleton": "Skeletons/BossUFO", "animation": "fly_idle", "loop": true}],
         "children": [{"name": "ShootPoint", "position": [2, 0, 0]}, {"name": "ShootPoint", "position": [3, 0.5, 0]}]},
        {"name": "HitCollider", "layer": 10, "components": [{"type": "BoxCollider2D", "size": [4, 2]}]},
        {"name": "AttackCollider", "components": [{"type": "CircleCollider2D", "radius": 1.5, "isTrigger": true}]}]})";
}

class UFOTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        WriteContent("Skeletons/BossUFO.skel.json",
                     battletest::ReadSource("content/Skeletons/BossUFO.skel.json"));
        // The ground jump lasts longer than the tank jump: every jump is timed by the tank's.
        ASSERT_NO_FATAL_FAILURE(StartWith(
            R"([{"ID": 3916, "HP": 100, "ATK": 2, "SPD": 3, "Skill": 3161, "Skill2": 3162, "Skill3": 3163,
                 "Skill4": 3164, "Skill5": 3165, "Address": "Enemy/Ufo", "AnimationIdle": 11, "AnimationHurt": 2,
                 "AnimationDie": 3, "AnimationExtra": 4}])",
            {{"Enemy/Ufo", BossTemplate()}},
            R"([{"ID": 3161, "Distance": 5, "AnimationID": 5, "InitialCD": 500, "Duration": 600, "CoolDown": 2000},
                {"ID": 3162, "AnimationID": 5, "InitialCD": 0, "Duration": 2500, "CoolDown": 3000},
                {"ID": 3163, "AnimationID": 5, "InitialCD": 0, "Duration": 1000, "CoolDown": 4000},
                {"ID": 3164, "AnimationID": 5, "InitialCD": 0, "Duration": 500, "CoolDown": 1000},
                {"ID": 3165, "AnimationID": 4, "InitialCD": 0, "Duration": 3000, "CoolDown": 1000}])"));
        ASSERT_TRUE(_animations.ParseJson(R"([
            {"ID": 2, "Track": 2, "AnimationName": "fly_hurt", "Duration": 300, "IsResetDefault": true},
            {"ID": 3, "Track": 0, "AnimationName": "die", "Duration": 1600},
            {"ID": 4, "Track": 1, "AnimationName": "alarm", "Duration": 1000, "IsResetDefault": true},
            {"ID": 5, "Track": 1, "AnimationName": "attack", "Duration": 900, "IsResetDefault": true},
            {"ID": 11, "Track": 0, "AnimationName": "fly_idle", "Duration": 2000, "IsLoop": true},
            {"ID": 12, "Track": 0, "AnimationName": "ground_idle", "Duration": 2000, "IsLoop": true},
            {"ID": 13, "Track": 0, "AnimationName": "tank_idle", "Duration": 1000, "IsLoop": true},
            {"ID": 14, "Track": 0, "AnimationName": "tank_move", "Duration": 1000, "IsLoop": true},
            {"ID": 21, "Track": 2, "AnimationName": "fly_hurt", "Duration": 300, "IsResetDefault": true},
            {"ID": 22, "Track": 2, "AnimationName": "ground_hurt", "Duration": 300, "IsResetDefault": true},
            {"ID": 23, "Track": 2, "AnimationName": "tank_hurt", "Duration": 300, "IsResetDefault": true}])",
                                          "AnimationTemplate"));
        GameControlModule::AddMsgListener<BossHPChangedMessage>(&_bar, &HealthBar::OnChanged);
    }
    void TearDown() override {
        GameControlModule::RemoveMsgListener<BossHPChangedMessage>(&_bar, &HealthBar::OnChanged);
        EnemyTest::TearDown();
    }

    UFO* SpawnBoss(engine::Vector3 at) {
        UFO* boss = Spawn<UFO>(BOSS, at);
        if (boss)
            Tick();
        return boss;
    }
    static void Hit(UFO* boss, int damage) {
        DamageResult hit;
        hit.Damage = damage;
        boss->GetDamage(hit);
    }
    // Frames until the boss is in the phase, at most `limit`; how many it took (-1: never).
    int TickUntil(UFO* boss, Phase phase, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Tick();
            if (boss->CurrentPhase() == phase)
                return i;
        }
        return -1;
    }
    template <class Done> int TickUntil(Done done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Tick();
            if (done())
                return i;
        }
        return -1;
    }
    static int PlayedOn(UFO* boss, int track) {
        const AnimationTrackInfo* info = boss->GetAnimationController()->Track(track);
        return info && info->Template() ? info->Template()->ID : 0;
    }
    static engine::Vector3 At(UFO* boss) { return boss->GetTransform().Position(); }
    static std::string SkinOf(UFO* boss) {
        const engine::SkeletonSkin* skin = boss->SkeletonAnimation()->GetSkeleton()->Skin();
        return skin ? skin->Name() : std::string();
    }
    // Far above the craft, so that it neither reaches the player nor turns.
    UFO* Flying() { return SpawnBoss({0, 8, 0}); }
    // Crashed at 66 health and landed.
    UFO* OnTheGround() {
        UFO* boss = SpawnBoss({0, 0, 0});
        Hit(boss, 34);
        EXPECT_GT(TickUntil(boss, Phase::GroundNormal, 60), 0);
        return boss;
    }
    // Landed, then hurt to 33 health.
    UFO* AsATank() {
        UFO* boss = OnTheGround();
        Hit(boss, 33);
        EXPECT_EQ(boss->CurrentPhase(), Phase::Tank);
        return boss;
    }
    // Close enough to the craft to warn before the attack.
    UFO* Warning() {
        UFO* boss = SpawnBoss({0, 4, 0});
        EXPECT_GT(TickUntil(boss, Phase::FlyWarning, 60), 0);
        return boss;
    }

    HealthBar _bar;
    AnimationConfig _animations;
};

TEST_F(UFOTest, StartsFlyingWithFiveSkillsTwoMuzzlesItsFlyingIdleAndTheRowsAttack) {
    UFO* boss = Spawn<UFO>(BOSS, {6, 3, 0});
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->CurrentPhase(), Phase::Flying);
    EXPECT_EQ(boss->Skills().size(), 5u);
    EXPECT_EQ(boss->GetShootPoint().size(), 2u);
    EXPECT_NE(boss->GetAttackCollider(), nullptr);
    EXPECT_EQ(SpawnEnemyModule::CurrentBoss(), boss);
    EXPECT_EQ(PlayedOn(boss, 0), FLY_IDLE);
    EXPECT_EQ(boss->GetAttackValue(), 2) << "the row's ATK";
    EXPECT_FLOAT_EQ(boss->GetEnemyInfo()->MoveSpeed(), SPEED);
    EXPECT_FLOAT_EQ(boss->ElapsedTime(), 0);
    EXPECT_FLOAT_EQ(boss->JumpHalfSeconds(), HALF_JUMP);
    EXPECT_EQ(SkinOf(boss), "");
}

TEST_F(UFOTest, HitsByStageAndHealthRatio) {
    enum class Start { Flying, Warning, Ground, Tank };
    struct Case {
        const char* name;
        Start start;
        std::vector<int> damages;
        int health;
        Phase after;
        int hurtTrack; // the row on the hurt track after a surviving hit
        const char* skin;
    };
    const char* const none = "";
    const char* const dented = "Damaged";
    const char* const tank = "Tank";
    const Case cases[] = {
        {"a light hit keeps it flying", Start::Flying, {10}, 90, Phase::Flying, FLY_HURT, none},
        {"just above the first ratio", Start::Flying, {33}, 67, Phase::Flying, FLY_HURT, none},
        {"exactly the first ratio crashes it", Start::Flying, {34}, 66, Phase::Falling, ROW_HURT, dented},
        {"past both ratios: only the crash", Start::Flying, {80}, 20, Phase::Falling, ROW_HURT, dented},
        {"the crash cuts the warning short", Start::Warning, {40}, 60, Phase::Falling, ROW_HURT, dented},
        {"hits while falling change nothing", Start::Flying, {34, 50}, 16, Phase::Falling, ROW_HURT, dented},
        {"landed, above the second ratio", Start::Ground, {32}, 34, Phase::GroundNormal, GROUND_HURT, dented},
        {"exactly the second ratio: a tank", Start::Ground, {33}, 33, Phase::Tank, TANK_HURT, tank},
        {"a deep hit on the ground: a tank", Start::Ground, {60}, 6, Phase::Tank, TANK_HURT, tank},
        {"the tank stays a tank", Start::Tank, {20}, 13, Phase::Tank, TANK_HURT, tank},
        {"exactly the remaining health kills", Start::Tank, {33}, 0, Phase::Tank, 0, tank},
        {"more than is left goes below 0", Start::Flying, {150}, -50, Phase::Falling, 0, dented},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UFO* boss = nullptr;
        switch (c.start) {
        case Start::Flying:
            boss = Flying();
            break;
        case Start::Warning:
            boss = Warning();
            break;
        case Start::Ground:
            boss = OnTheGround();
            break;
        case Start::Tank:
            boss = AsATank();
            break;
        }
        ASSERT_NE(boss, nullptr);
        const int before = boss->GetEnemyInfo()->HealthPoint();
        _bar.heard.clear();
        std::vector<int> heard;
        int left = before;
        for (int damage : c.damages) {
            Hit(boss, damage);
            heard.push_back(left -= damage);
        }
        EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), c.health);
        EXPECT_EQ(boss->CurrentPhase(), c.after);
        EXPECT_EQ(_bar.heard, heard);
        EXPECT_EQ(SkinOf(boss), c.skin);
        EXPECT_EQ(boss->IsDying(), c.health <= 0);
        if (c.health > 0) {
            // The row's hurt shares the stage hurt's track: the stage's stays.
            EXPECT_EQ(PlayedOn(boss, 2), c.hurtTrack);
        } else {
            EXPECT_EQ(PlayedOn(boss, 0), ROW_DIE);
        }
        if (c.after == Phase::Falling && c.health > 0) {
            EXPECT_TRUE(boss->SkillAt(UFO::SKILLFALLING)->IsSkillActive()) << "the crash skill";
            EXPECT_FALSE(boss->SkillAt(UFO::SKILL1)->IsSkillActive());
        }
        Tick(2);
        if (IsAlive(boss))
            SpawnEnemyModule::SpawnDead(boss, true);
    }
}

TEST_F(UFOTest, AHitsBuffForTheTargetDoesNotTakeHold) {
    UFO* boss = Flying();
    DamageResult hit;
    hit.Damage = 1;
    hit.TargetBuff = 8602;
    boss->GetDamage(hit);
    EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), 99);
    EXPECT_FALSE(boss->ContainsBuffOfType(EnumBuffType::Stun));
}

TEST_F(UFOTest, AHitAfterDeathIsIgnoredAndDeathKeepsItsTurn) {
    UFO* boss = AsATank();
    boss->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 30));
    Hit(boss, 33);
    ASSERT_TRUE(boss->IsDying());
    EXPECT_NEAR(boss->GetTransform().EulerAngles().z, 30, 1e-3f) << "no rotation reset";
    _bar.heard.clear();
    Hit(boss, 5);
    EXPECT_TRUE(_bar.heard.empty());
    EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), 0);
}

// In reach it warns for 0.5 s and then attacks; out of reach it closes in sideways at 3 per second.
TEST_F(UFOTest, FlyingWaitsForTheAttackClosesInSidewaysWarnsThenFires) {
    UFO* boss = SpawnBoss({8, 0, 0});
    SkillBase* attack = boss->SkillAt(UFO::SKILL1);
    // Cooling for its first 0.5 s: it hovers in place.
    const int ready = TickUntil([&] { return At(boss).x < 8; }, 60);
    EXPECT_NEAR(ready, 30, 1);
    EXPECT_FLOAT_EQ(At(boss).y, 0) << "only sideways";
    EXPECT_EQ(PlayedOn(boss, 0), FLY_IDLE);
    const float x = At(boss).x;
    Tick();
    EXPECT_NEAR(At(boss).x, x - SPEED / 60, 1e-5f);
    // 8 to 5 at 0.05 a frame.
    const int toWarning = TickUntil(boss, Phase::FlyWarning, 120);
    EXPECT_NEAR(toWarning, 59, 1);
    EXPECT_LE(At(boss).x, REACH + 1e-4f);
    EXPECT_EQ(PlayedOn(boss, 1), ROW_EXTRA);
    const engine::Vector3 held = At(boss);
    const int toFire = TickUntil([&] { return attack->IsSkillActive(); }, 60);
    EXPECT_NEAR(toFire, 30, 1);
    EXPECT_EQ(boss->CurrentPhase(), Phase::Flying);
    EXPECT_FLOAT_EQ(boss->ElapsedTime(), 0);
    EXPECT_EQ(At(boss).x, held.x) << "it holds still while warning";
    EXPECT_EQ(PlayedOn(boss, 1), 5) << "the attack's row";
    // The attack's row ends with the skill: the stage idle.
    TickUntil([&] { return !attack->IsSkillActive(); }, 60);
    EXPECT_EQ(PlayedOn(boss, 0), FLY_IDLE);
}

TEST_F(UFOTest, ItTurnsToThePlayerOnlyBeyondItsSpeedOrThreeUnitsSideways) {
    struct Case {
        const char* name;
        float speed;
        float x; // the craft is at 0
        bool mirrored;
    };
    const Case cases[] = {
        {"to the right, near: keeps facing right", 3, 2.9f, false},
        {"to the right, far: turns left", 3, 3.1f, true},
        {"to the left, far: faces right", 3, -3.1f, false},
        {"faster than 3: its speed is the bound", 5, 4.5f, false},
        {"faster than 3, beyond its speed", 5, 5.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UFO* boss = SpawnBoss({-6, 8, 0});
        ASSERT_FALSE(boss->IsFlippedAxisX());
        boss->GetEnemyInfo()->SetMoveSpeed(c.speed);
        boss->GetTransform().SetPosition({c.x, 8, 0});
        Tick();
        EXPECT_EQ(boss->IsFlippedAxisX(), c.mirrored);
        const engine::Vector3 scale = boss->SkeletonAnimation()->GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(scale.x, c.mirrored ? -1.0f : 1.0f);
        EXPECT_FLOAT_EQ(scale.y, 1);
        // Half a turn about the vertical axis points a muzzle the other way.
        for (engine::Transform* point : boss->GetShootPoint())
            EXPECT_NEAR((point->LocalRotation() * engine::Vector3{1, 0, 0}).x, c.mirrored ? -1.0f : 1.0f,
                        1e-4f);
        SpawnEnemyModule::SpawnDead(boss, true);
    }
}

// The crash falls at 3 per second onto the ground line; the first ground jump comes 3 s after the
// landing, even when warning time was left over, and only while the crash skill is over.
TEST_F(UFOTest, TheCrashLandsOnTheGroundLineAndTheFirstJumpWaitsThreeSecondsFromTheLanding) {
    UFO* boss = SpawnBoss({0, 3, 0});
    ASSERT_GT(TickUntil(boss, Phase::FlyWarning, 60), 0);
    Tick(20);
    ASSERT_GT(boss->ElapsedTime(), 0.3f);
    Hit(boss, 40);
    ASSERT_EQ(boss->CurrentPhase(), Phase::Falling);
    const float y = At(boss).y;
    Tick();
    EXPECT_NEAR(At(boss).y, y - FALL / 60, 1e-5f);
    const int landed = TickUntil(boss, Phase::GroundNormal, 200);
    EXPECT_NEAR(landed, std::ceil((y - UFO::GROUND_Y) / (FALL / 60)), 1);
    EXPECT_FLOAT_EQ(At(boss).y, UFO::GROUND_Y);
    EXPECT_FALSE(boss->SkillAt(UFO::SKILLFALLING)->IsSkillActive()) << "ended at the landing";
    EXPECT_EQ(PlayedOn(boss, 0), GROUND_IDLE);
    EXPECT_FLOAT_EQ(boss->ElapsedTime(), 0);

    // While the crash skill runs again, the wait stands still.
    boss->SkillAt(UFO::SKILLFALLING)->UseSkill();
    Tick(60);
    EXPECT_FLOAT_EQ(boss->ElapsedTime(), 0);
    boss->SkillAt(UFO::SKILLFALLING)->TerminateSkill();
    const int jumped = TickUntil([&] { return boss->IsJumping(); }, 240);
    EXPECT_NEAR(jumped, 180, 1);
    EXPECT_TRUE(boss->SkillAt(UFO::SKILL2)->IsSkillActive());
}

// Up to the height and halfway to the player (out-cubic) in one half, down to the ground line
// and onto the player (in-cubic) in the other; each half is the tank jump's 1 s even for the
// ground jump, whose own row lasts 2.5 s. The landing point is where the player was at the take-off.
TEST_F(UFOTest, TheJumpFollowsItsPathFrameByFrame) {
    UFO* boss = OnTheGround();
    boss->GetTransform().SetPosition({6, UFO::GROUND_Y, 0});
    craft->GetTransform().SetPosition({-2, -2, 0});
    ASSERT_GT(TickUntil([&] { return boss->IsJumping(); }, 240), 0);
    const float x0 = 6, px = -2, y0 = UFO::GROUND_Y, top = y0 + HIGHT, mid = x0 + (px - x0) * 0.5f;
    craft->GetTransform().SetPosition({3, -2, 0}); // moving off does not move the landing
    auto outCubic = [](float t) { return 1 - (1 - t) * (1 - t) * (1 - t); };
    auto inCubic = [](float t) { return t * t * t; };
    struct Step {
        int frame; // after the take-off frame
        float x;
        float y;
    };
    const Step steps[] = {
        {30, x0 + (mid - x0) * 0.5f, y0 + HIGHT * outCubic(0.5f)},
        {60, mid, top},
        {90, mid + (px - mid) * 0.5f, top + (y0 - top) * inCubic(0.5f)},
        {120, px, y0},
    };
    int frame = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.frame);
        Tick(s.frame - frame);
        frame = s.frame;
        EXPECT_NEAR(At(boss).x, s.x, 1e-3f);
        EXPECT_NEAR(At(boss).y, s.y, 1e-3f);
    }
    EXPECT_FALSE(boss->IsJumping());
    EXPECT_EQ(PlayedOn(boss, 0), GROUND_IDLE);
    EXPECT_TRUE(boss->SkillAt(UFO::SKILL2)->IsSkillActive()) << "its own 2.5 s run on";
}

TEST_F(UFOTest, TheTankJumpsShootsAtTheTopThenDrivesInAndIdlesInRange) {
    UFO* boss = AsATank();
    EXPECT_EQ(PlayedOn(boss, 0), TANK_IDLE);
    boss->GetTransform().SetPosition({9, UFO::GROUND_Y, 0});
    SkillBase* jump = boss->SkillAt(UFO::SKILL3);
    SkillBase* shoot = boss->SkillAt(UFO::SKILL4);
    Tick();
    EXPECT_TRUE(jump->IsSkillActive());
    EXPECT_TRUE(boss->IsJumping());
    EXPECT_FALSE(shoot->IsSkillActive()) << "not while the jump skill runs";
    // The jump skill ends at the top, half-way through the jump: it fires in the air.
    const int fired = TickUntil([&] { return shoot->IsSkillActive(); }, 90);
    EXPECT_NEAR(fired, 60, 1);
    EXPECT_TRUE(boss->IsJumping());
    ASSERT_GT(TickUntil([&] { return !boss->IsJumping(); }, 90), 0);
    EXPECT_NEAR(At(boss).x, 0, 1e-3f) << "landed where the craft stands";
    // Far from the craft again it drives back at 3 per second, with its driving row.
    boss->GetTransform().SetPosition({9, UFO::GROUND_Y, 0});
    TickUntil([&] { return !shoot->IsSkillActive(); }, 60);
    const float x = At(boss).x;
    Tick();
    EXPECT_NEAR(At(boss).x, x - SPEED / 60, 1e-5f);
    EXPECT_EQ(PlayedOn(boss, 0), TANK_MOVE);
    // Within the tank distance it stops and idles.
    boss->GetTransform().SetPosition({3.5f, UFO::GROUND_Y, 0});
    Tick();
    ASSERT_FALSE(shoot->IsSkillActive()) << "still cooling";
    const float stopped = At(boss).x;
    Tick();
    EXPECT_FLOAT_EQ(At(boss).x, stopped);
    EXPECT_EQ(PlayedOn(boss, 0), TANK_IDLE);
}

// Made a tank in the middle of a ground jump, it waits for that jump's skill before its own.
TEST_F(UFOTest, ATankMadeMidGroundJumpWaitsForThatJumpsSkill) {
    UFO* boss = OnTheGround();
    ASSERT_GT(TickUntil([&] { return boss->IsJumping(); }, 240), 0);
    Hit(boss, 33);
    ASSERT_EQ(boss->CurrentPhase(), Phase::Tank);
    EXPECT_NE(PlayedOn(boss, 0), TANK_IDLE) << "no idle while the ground jump's skill runs";
    SkillBase* groundJump = boss->SkillAt(UFO::SKILL2);
    SkillBase* tankJump = boss->SkillAt(UFO::SKILL3);
    const int waited = TickUntil([&] { return tankJump->IsSkillActive(); }, 200);
    EXPECT_FALSE(groundJump->IsSkillActive());
    EXPECT_NEAR(waited, 150, 1) << "the ground jump's 2.5 s";
}

} // namespace
} // namespace enemytest
