// The jumping kicker: its status steps by health ratio, its choice between a kick series and a
// summoning act, the jump and the summon sequences step by step at their frames, the kick's hit,
// its facing, and a kick skill too short for its own jump, on a small row set and the shipped
// skeleton.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/AnimationController.h"
#include "battle/animation/AnimationTrackInfo.h"
#include "battle/control/BattleMessages.h"
#include "battle/skills/SkillBase.h"
#include "enemies/bosses/boss4006/Boss4006.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonSkin.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/config/AnimationTemplate.h"
#include "tests/enemies/EnemyTestSupport.h"

namespace enemytest {
namespace {

using Phase = Boss4006::Boss4006Phase;
using Status = Boss4006::Boss4006Status;

constexpr int BOSS = 4916;
// The same boss with a kick skill of 600 ms, shorter than its jump's fixed waits.
constexpr int SHORT_KICK_BOSS = 4926;
constexpr int IDLE = 1, HURT = 2, DIE = 3, EXTRA = 4;
constexpr float HIGHT = 2;
const engine::Vector3 SUMMON{6, 5, 0};
const engine::Vector3 START{4, -2.5f, 0};
constexpr float GROUND = -2.5f;

std::string BossTemplate() {
    return R"({"name": "Boss", "components": [{"type": "Boss4006", "_jumpHight": 2, "_normalKick": 2,
        "_crazyKick": 3, "_summonPosition": [2, 7.5, 0]}],
      "children": [
        {"name": "Body", "scale": [-0.6, 0.6, 0.6], "components": [
          {"type": "SkeletonAnimation", "skeleton": "Skeletons/Boss4006", "animation": "idle", "loop": true}]},
        {"name": "HitCollider", "layer": 10, "components": [{"type": "BoxCollider2D", "size": [2, 3], "offset": [0, 2]}]},
        {"name": "HitCollider1", "layer": 10, "position": [0, 4, 0], "components": [{"type": "CircleCollider2D", "radius": 0.8}]},
        {"name": "AttackCollider", "position": [0, 0.5, 0],
         "components": [{"type": "CircleCollider2D", "radius": 1, "isTrigger": true}]},
        {"name": "ShootPoint", "position": [0, 10, 0]}]})";
}

class Boss4006Test : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        WriteContent("Skeletons/Boss4006.skel.json",
                     battletest::ReadSource("content/Skeletons/Boss4006.skel.json"));
        // A kick of 3 s: each half of the flight lasts (3 - 1) / 2 = 1 s, a jump 5.13 s.
        ASSERT_NO_FATAL_FAILURE(StartWith(
            R"([{"ID": 4916, "HP": 100, "SPD": 1, "Skill": 4961, "Skill2": 4962, "Skill3": 4963,
                 "Address": "Enemy/Kicker", "DamageSkin": true, "AnimationIdle": 1, "AnimationHurt": 2,
                 "AnimationDie": 3, "AnimationExtra": 4},
                {"ID": 4926, "HP": 100, "SPD": 1, "Skill": 4964, "Skill2": 4962, "Skill3": 4963,
                 "Address": "Enemy/Kicker", "AnimationIdle": 1, "AnimationHurt": 2, "AnimationDie": 3,
                 "AnimationExtra": 4}])",
            {{"Enemy/Kicker", BossTemplate()}},
            R"([{"ID": 4961, "InitialCD": 0, "Duration": 3000, "CoolDown": 30000},
                {"ID": 4962, "InitialCD": 0, "Duration": 1000, "CoolDown": 30000},
                {"ID": 4963, "InitialCD": 0, "Duration": 1000, "CoolDown": 30000},
                {"ID": 4964, "InitialCD": 0, "Duration": 600, "CoolDown": 30000}])"));
        ASSERT_TRUE(_animations.ParseJson(R"([
            {"ID": 1, "Track": 0, "AnimationName": "idle", "Duration": 2000, "IsLoop": true},
            {"ID": 2, "Track": 1, "AnimationName": "hit", "Duration": 300, "IsResetDefault": true},
            {"ID": 3, "Track": 0, "AnimationName": "die", "Duration": 1400},
            {"ID": 4, "Track": 0, "AnimationName": "crouch", "Duration": 1330},
            {"ID": 30804, "Track": 0, "AnimationName": "kick", "Duration": 750},
            {"ID": 30805, "Track": 0, "AnimationName": "sink", "Duration": 500},
            {"ID": 30806, "Track": 0, "AnimationName": "leap", "Duration": 750},
            {"ID": 30807, "Track": 0, "AnimationName": "land", "Duration": 800},
            {"ID": 30809, "Track": 0, "AnimationName": "summon", "Duration": 1000, "IsLoop": true},
            {"ID": 30810, "Track": 0, "AnimationName": "hang", "Duration": 1000, "IsLoop": true}])",
                                          "AnimationTemplate"));
        GameControlModule::AddMsgListener<BossHPChangedMessage>(&_bar, &HealthBar::OnChanged);
        // On the ground, as the craft stands in a ground battle.
        craft->GetTransform().SetPosition({0, -2, 0});
    }
    void TearDown() override {
        GameControlModule::RemoveMsgListener<BossHPChangedMessage>(&_bar, &HealthBar::OnChanged);
        EnemyTest::TearDown();
    }

    // Not ticked yet: the first frame only starts the skills' cool-downs, the second acts.
    Boss4006* SpawnBoss(int id = BOSS) { return Spawn<Boss4006>(id, START); }
    static void Hit(Boss4006* boss, int damage) {
        DamageResult hit;
        hit.Damage = damage;
        boss->GetDamage(hit);
    }
    int TickUntil(Boss4006* boss, Phase phase, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Tick();
            if (boss->CurrentPhase() == phase)
                return i;
        }
        return -1;
    }
    static int PlayedOn(Boss4006* boss, int track = 0) {
        const AnimationTrackInfo* info = boss->GetAnimationController()->Track(track);
        return info && info->Template() ? info->Template()->ID : 0;
    }
    static engine::Vector3 At(Boss4006* boss) { return boss->GetTransform().Position(); }
    static bool AttackOut(Boss4006* boss) {
        return boss->GetAttackCollider()->GetSceneObject()->ActiveSelf();
    }
    static bool HittableParts(Boss4006* boss) {
        return boss->HitColliderObject(0)->ActiveSelf() && boss->HitColliderObject(1)->ActiveSelf();
    }
    // What a shot sweeping the boss's area would find of it.
    static int HitCollidersFound(Boss4006* boss) {
        std::vector<engine::Collider2D*> found;
        engine::Physics2D::OverlapCircle(
            At(boss).XY(), 6, engine::ContactFilter2D::ForMask(engine::Physics2D::GetMask({"HitCollider"})),
            found);
        int mine = 0;
        for (const engine::Collider2D* collider : found)
            if (collider->GetSceneObject()->Parent() == boss->GetSceneObject())
                ++mine;
        return mine;
    }
    static std::string SkinOf(Boss4006* boss) {
        const engine::SkeletonSkin* skin = boss->SkeletonAnimation()->GetSkeleton()->Skin();
        return skin ? skin->Name() : std::string();
    }
    // A hit collider on the craft, as the player's body has one.
    void GiveTheCraftABody() {
        engine::SceneObject* body = engine::SceneObject::Create("HitCollider", craft->GetSceneObject());
        body->SetLayer(10);
        body->GetTransform().SetLocalPosition({0, 0, 0});
        body->AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
    }

    HealthBar _bar;
    AnimationConfig _animations;
};

TEST_F(Boss4006Test, StartsIdleAndHealthyWithItsThreeSkillsAndEveryColliderOut) {
    Boss4006* boss = SpawnBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->CurrentPhase(), Phase::Idle);
    EXPECT_EQ(boss->CurrentStatus(), Status::Healthy);
    EXPECT_EQ(boss->Skills().size(), 3u);
    EXPECT_EQ(SpawnEnemyModule::CurrentBoss(), boss);
    EXPECT_EQ(boss->GetShootPoint().size(), 1u);
    EXPECT_TRUE(HittableParts(boss));
    EXPECT_TRUE(AttackOut(boss));
    EXPECT_EQ(PlayedOn(boss), 0) << "no idle: the entrance plays its own rows";
    EXPECT_FLOAT_EQ(boss->ElapsedTime(), 0);
    EXPECT_FLOAT_EQ(boss->_jumpHight, HIGHT);
    EXPECT_FLOAT_EQ(boss->_summonPosition.x, SUMMON.x - START.x) << "given from where it first stands";
    EXPECT_FLOAT_EQ(boss->JumpHalfSeconds(), 1);
    boss->SkillAnimationComplete();
    EXPECT_EQ(PlayedOn(boss), IDLE);
}

// Each list of hits on a fresh boss of 100 health.
TEST_F(Boss4006Test, StatusStepsAtMostOnceAHitByHealthRatio) {
    struct Case {
        const char* name;
        std::vector<int> damages;
        int health;
        Status after;
        std::string skin;
    };
    const Case cases[] = {
        {"just above 95 % stays healthy", {4}, 96, Status::Healthy, ""},
        {"95 % exactly is damaged", {5}, 95, Status::Damaged, ""},
        {"a hit of 0 changes nothing", {0}, 100, Status::Healthy, ""},
        {"a huge first hit makes it damaged only", {80}, 20, Status::Damaged, ""},
        {"the next hit makes it crazy", {80, 1}, 19, Status::Crazy, "Damaged"},
        {"just above 30 % stays damaged", {5, 64}, 31, Status::Damaged, ""},
        {"30 % exactly is crazy, and the body shows it", {5, 65}, 30, Status::Crazy, "Damaged"},
        {"crazy is the last step", {5, 65, 10}, 20, Status::Crazy, "Damaged"},
        {"the killing hit still steps", {5, 95}, 0, Status::Crazy, "Damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boss4006* boss = SpawnBoss();
        ASSERT_NE(boss, nullptr);
        _bar.heard.clear();
        std::vector<int> expected;
        int health = 100;
        for (int damage : c.damages) {
            Hit(boss, damage);
            health -= damage;
            expected.push_back(health);
        }
        EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), c.health);
        EXPECT_EQ(boss->CurrentStatus(), c.after);
        EXPECT_EQ(_bar.heard, expected);
        EXPECT_EQ(SkinOf(boss), c.skin);
        EXPECT_EQ(boss->IsDying(), c.health <= 0);
        EXPECT_EQ(PlayedOn(boss, c.health > 0 ? 1 : 0), c.health > 0 ? HURT : DIE);
        Tick(2);
        if (IsAlive(boss))
            SpawnEnemyModule::SpawnDead(boss, true);
    }
}

// The choice on the first frame that can act, by status and by which skills are cooling.
TEST_F(Boss4006Test, ChoosesAKickSeriesOrASummonByStatusAndSkills) {
    struct Case {
        const char* name;
        std::vector<int> damages;
        std::vector<int> cooling; // skill positions put back on their cool-down first
        Phase phase;
        int kickLimit;
        int activeSkill; // position, -1: none
    };
    const Case cases[] = {
        {"healthy kicks twice", {}, {}, Phase::Jumping, 2, Boss4006::SKILL_KICK},
        {"healthy never summons", {}, {Boss4006::SKILL_KICK}, Phase::Idle, 0, -1},
        {"damaged kicks twice first", {5}, {}, Phase::Jumping, 2, Boss4006::SKILL_KICK},
        {"damaged summons while the kick cools",
         {5},
         {Boss4006::SKILL_KICK},
         Phase::Raining,
         0,
         Boss4006::SKILL_SUMMON_DAMAGED},
        {"damaged with both cooling waits",
         {5},
         {Boss4006::SKILL_KICK, Boss4006::SKILL_SUMMON_DAMAGED},
         Phase::Idle,
         0,
         -1},
        {"crazy kicks three times", {5, 70}, {}, Phase::Jumping, 3, Boss4006::SKILL_KICK},
        {"crazy summons with its own skill",
         {5, 70},
         {Boss4006::SKILL_KICK},
         Phase::Raining,
         0,
         Boss4006::SKILL_SUMMON_CRAZY},
        {"crazy does not use the damaged summon",
         {5, 70},
         {Boss4006::SKILL_KICK, Boss4006::SKILL_SUMMON_CRAZY},
         Phase::Idle,
         0,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boss4006* boss = SpawnBoss();
        ASSERT_NE(boss, nullptr);
        Tick(); // off the initial cool-downs of 0
        for (int damage : c.damages)
            Hit(boss, damage);
        for (int position : c.cooling)
            boss->SkillAt(static_cast<size_t>(position))->ResetToCoolDown();
        Tick();
        EXPECT_EQ(boss->CurrentPhase(), c.phase);
        EXPECT_EQ(boss->KickLimit(), c.kickLimit);
        EXPECT_EQ(boss->KickCount(), c.phase == Phase::Jumping ? 1 : 0);
        for (int position = 0; position < Boss4006::SKILL_FIELDS; ++position)
            EXPECT_EQ(boss->SkillAt(static_cast<size_t>(position))->IsSkillActive(),
                      position == c.activeSkill)
                << "skill " << position;
        EXPECT_EQ(boss->IsJumping(), c.phase != Phase::Idle) << "a sequence runs";
        SpawnEnemyModule::SpawnDead(boss, true);
    }
}

// A series of two jumps from (4, -2.5) at the craft at x = 0: at frame k of the series its time is
// k / 60 s. Crouch 1.33 s, rise 1 s, hang 1 s, fall 1 s, land 0.8 s; the second jump waits 2 s.
TEST_F(Boss4006Test, AKickSeriesStepsThroughItsJumpsAtTheirFrames) {
    struct Step {
        const char* name;
        int frame;
        int animation;
        float x, y; // NAN: between the ends of the move
        bool attackOut;
        Phase phase;
        int kickCount;
    };
    // The fall begins at 3.33 s: frame 230 is a little past its middle.
    const float FALLEN = 230 / 60.0f - 3.33f;
    const Step steps[] = {
        {"crouching", 30, EXTRA, 4, GROUND, true, Phase::Jumping, 1},
        {"rising", 110, 30806, NAN, NAN, true, Phase::Jumping, 1},
        {"hanging at the top, half way", 170, 30810, 2, GROUND + HIGHT, true, Phase::Jumping, 1},
        {"falling, half way down", 230, 30804, 2 - 2 * FALLEN, GROUND + HIGHT - HIGHT * FALLEN, true,
         Phase::Jumping, 1},
        {"landed where the craft was", 280, 30807, 0, GROUND, false, Phase::Jumping, 1},
        {"waiting 2 s for the next jump", 360, 30807, 0, GROUND, false, Phase::Jumping, 2},
        {"the second crouch", 450, EXTRA, 0, GROUND, true, Phase::Jumping, 2},
        {"the second top, straight up", 590, 30810, 0, GROUND + HIGHT, true, Phase::Jumping, 2},
        {"the second landing", 700, 30807, 0, GROUND, false, Phase::Jumping, 2},
        {"the series is over after 12.26 s", 737, 30807, 0, GROUND, false, Phase::Idle, 0},
    };
    Boss4006* boss = SpawnBoss();
    ASSERT_GT(TickUntil(boss, Phase::Jumping, 5), 0);
    EXPECT_EQ(boss->KickLimit(), 2);
    int frame = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Tick(s.frame - frame);
        frame = s.frame;
        EXPECT_EQ(PlayedOn(boss), s.animation);
        const engine::Vector3 at = At(boss);
        if (std::isnan(s.x)) {
            EXPECT_GT(at.x, 2);
            EXPECT_LT(at.x, 4);
            EXPECT_GT(at.y, GROUND);
            EXPECT_LT(at.y, GROUND + HIGHT);
        } else {
            EXPECT_NEAR(at.x, s.x, 2e-3f);
            EXPECT_NEAR(at.y, s.y, 2e-3f);
        }
        EXPECT_EQ(AttackOut(boss), s.attackOut);
        EXPECT_EQ(boss->CurrentPhase(), s.phase);
        EXPECT_EQ(boss->KickCount(), s.kickCount);
    }
    EXPECT_FALSE(boss->IsJumping());
}

// Each jump aims where the craft stood as that jump began, the series goes on as the craft walks
// off, and the facing is looked at again at every jump.
TEST_F(Boss4006Test, EachJumpAimsWhereTheCraftWasAsItBeganAndTurnsToIt) {
    Boss4006* boss = SpawnBoss();
    ASSERT_GT(TickUntil(boss, Phase::Jumping, 5), 0);
    EXPECT_TRUE(boss->IsFlippedAxisX()) << "the craft is to its left";
    const engine::Vector3 facingLeft = boss->SkeletonAnimation()->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(facingLeft.x, 0.6f);
    EXPECT_FLOAT_EQ(facingLeft.y, 0.6f);
    EXPECT_NEAR(boss->GetShootPoint()[0]->Right().x, -1, 1e-4f) << "the muzzle turned about the vertical";

    Tick(60);
    craft->GetTransform().SetPosition({8, -2, 0}); // walks off mid-jump
    Tick(250);
    EXPECT_NEAR(At(boss).x, 0, 2e-3f) << "the first jump landed where the craft was";
    EXPECT_EQ(boss->KickCount(), 2) << "the next jump began with the craft at 8";
    EXPECT_FALSE(boss->IsFlippedAxisX()) << "turned to the right";
    const engine::Vector3 facingRight = boss->SkeletonAnimation()->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(facingRight.x, -0.6f);
    EXPECT_NEAR(boss->GetShootPoint()[0]->Right().x, 1, 1e-4f);

    craft->GetTransform().SetPosition({-8, -2, 0});
    EXPECT_EQ(TickUntil(boss, Phase::Idle, 460), 736 - 310);
    EXPECT_NEAR(At(boss).x, 8, 2e-3f) << "the second jump lands at 8 though the craft went back";
}

// The kick hurts from the kick pose to the landing only, once a jump.
TEST_F(Boss4006Test, AJumpKicksTheCraftOnceAndOnlyAsItComesDown) {
    GiveTheCraftABody();
    craft->GetTransform().SetPosition({4, -2, 0}); // under the boss as it crouches
    Boss4006* boss = SpawnBoss();
    ASSERT_GT(TickUntil(boss, Phase::Jumping, 5), 0);
    Tick(60);
    EXPECT_TRUE(AttackOut(boss));
    EXPECT_TRUE(craft->Hits.empty()) << "crouching on the craft does not kick it";
    Tick(150); // hanging above, then falling
    EXPECT_TRUE(craft->Hits.empty());
    Tick(70); // landed on it
    ASSERT_EQ(craft->Hits.size(), 1u);
    Tick(200); // standing on it, and the second crouch
    EXPECT_EQ(craft->Hits.size(), 1u);
    ASSERT_GT(TickUntil(boss, Phase::Idle, 400), 0);
    EXPECT_EQ(craft->Hits.size(), 2u) << "the second landing, straight down on it";
}

// A summon from (4, -2.5): crouch 1.33 s, leap to the summon place 0.5 s, sink 0.5 s, summon for
// T + 2 s, crouch 1.33 s, leap back 0.5 s, drop 0.5 s, rest 1.33 s; T is 2 s damaged, 4 s crazy.
TEST_F(Boss4006Test, ASummonHidesTheBossOutOfReachUntilItComesBack) {
    struct Case {
        const char* name;
        std::vector<int> damages;
        float seconds;
    };
    const Case cases[] = {{"damaged", {5}, 2}, {"crazy", {5, 70}, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boss4006* boss = SpawnBoss();
        Tick();
        for (int damage : c.damages)
            Hit(boss, damage);
        boss->SkillAt(Boss4006::SKILL_KICK)->ResetToCoolDown();
        ASSERT_EQ(TickUntil(boss, Phase::Raining, 1), 1);
        const int back = static_cast<int>(std::round((1.33f + 1 + c.seconds + 2 + 1.33f) * 60));
        const int done = static_cast<int>(std::ceil((7.99f + c.seconds) * 60));
        struct Step {
            const char* name;
            int frame;
            int animation;
            engine::Vector3 at; // NAN: on the way
            float scale;
            bool hittable;
        };
        const Step steps[] = {
            {"crouching", 30, EXTRA, START, 1, true},
            {"leaping off, out of reach", 90, 30806, {NAN, NAN, 0}, 1, false},
            {"sinking at the summon place", 125, 30805, {SUMMON.x, NAN, 0}, 0.4f, false},
            {"summoning, sunk", 150, 30809, {SUMMON.x, SUMMON.y - 7.42f, 0}, 0.4f, false},
            {"crouching to come back, still out of reach",
             back - 2,
             EXTRA,
             {SUMMON.x, SUMMON.y - 7.42f, 0},
             0.4f,
             false},
            {"leaping back, hittable again", back + 2, 30806, {NAN, NAN, 0}, 0.4f, true},
            {"dropping to where it was", back + 45, 30805, {START.x, NAN, 0}, 1, true},
            {"resting", back + 70, 30805, START, 1, true},
        };
        int frame = 0;
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            Tick(s.frame - frame);
            frame = s.frame;
            EXPECT_EQ(PlayedOn(boss), s.animation);
            if (!std::isnan(s.at.x)) {
                EXPECT_NEAR(At(boss).x, s.at.x, 2e-3f);
            }
            if (!std::isnan(s.at.y)) {
                EXPECT_NEAR(At(boss).y, s.at.y, 2e-3f);
            }
            EXPECT_FLOAT_EQ(boss->GetTransform().LocalScale().x, s.scale);
            EXPECT_EQ(HittableParts(boss), s.hittable);
            EXPECT_EQ(HitCollidersFound(boss), s.hittable ? 2 : 0);
            EXPECT_EQ(boss->CurrentPhase(), Phase::Raining);
        }
        EXPECT_EQ(TickUntil(boss, Phase::Idle, 200), done - frame);
        EXPECT_FALSE(boss->IsJumping());
        SpawnEnemyModule::SpawnDead(boss, true);
    }
}

// With a kick Duration of 600 ms the flight halves would last -0.2 s; they last 0 s instead and
// the jump keeps its fixed waits: 3.13 s, landing where the craft was.
TEST_F(Boss4006Test, AKickSkillShorterThanItsJumpGivesAnInstantFlightNotANegativeOne) {
    Boss4006* boss = SpawnBoss(SHORT_KICK_BOSS);
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(boss->JumpHalfSeconds(), 0);
    ASSERT_GT(TickUntil(boss, Phase::Jumping, 5), 0);
    Tick(90); // past the crouch: up and across at once
    EXPECT_NEAR(At(boss).x, 2, 2e-3f);
    EXPECT_NEAR(At(boss).y, GROUND + HIGHT, 2e-3f);
    EXPECT_EQ(PlayedOn(boss), 30810);
    Tick(60); // past the hang: down at once
    EXPECT_NEAR(At(boss).x, 0, 2e-3f);
    EXPECT_NEAR(At(boss).y, GROUND, 2e-3f);
    EXPECT_EQ(PlayedOn(boss), 30807);
    const int rest = TickUntil(boss, Phase::Idle, 600);
    EXPECT_NEAR(150 + rest, std::round((3.13f + 2 + 3.13f) * 60), 2) << "two jumps 2 s apart";
}

TEST_F(Boss4006Test, DyingMidJumpStopsItWhereItIsWithoutTurningItBack) {
    Boss4006* boss = SpawnBoss();
    ASSERT_GT(TickUntil(boss, Phase::Jumping, 5), 0);
    Tick(110);
    boss->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 10));
    Hit(boss, 100);
    EXPECT_TRUE(boss->IsDying());
    EXPECT_FALSE(boss->IsJumping());
    EXPECT_EQ(PlayedOn(boss), DIE);
    const engine::Vector3 at = At(boss);
    Tick(30);
    EXPECT_NEAR(engine::Vector3::Distance(At(boss), at), 0, 1e-5f);
    EXPECT_FALSE(IsAlive(boss)) << "no death scene to wait for here";
    EXPECT_NEAR(boss->GetTransform().LocalRotation().EulerAngles().z, 10, 1e-3f);
}

} // namespace
} // namespace enemytest
