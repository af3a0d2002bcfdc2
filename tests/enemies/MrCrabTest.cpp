// The crab boss: its three stages and the marks that move them, the hits that change nothing,
// the beat of its random attacks frame by frame, its red flush and its end, on a small row set
// and the shipped skeleton.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/AnimationController.h"
#include "battle/animation/AnimationTrackInfo.h"
#include "battle/control/BattleMessages.h"
#include "battle/skills/SkillBase.h"
#include "enemies/bosses/mrcrab/MrCrab.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/anim/SkeletonSkin.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/config/AnimationTemplate.h"
#include "tests/enemies/EnemyTestSupport.h"

namespace enemytest {
namespace {

using Phase = MrCrab::MrCrabPhase;

// Ids of the four rows that SetUp builds with Row. They share one template and 100 health and
// differ in the damaged skin flag or in their skills, so a test picks its variant by passing the
// id to SpawnBoss.
constexpr int BOSS = 2393;
constexpr int PLAIN_BOSS = 2394; // the same crab on a row without the damaged skin
constexpr int RAM_ONLY_BOSS = 2395;
constexpr int NO_SKILL_BOSS = 2396;
// Has to equal the StageSound in BossTemplate. The stage test counts this id in g_sounds, and with
// another value it would count none.
constexpr int STAGE_SOUND = 77;

// Beats of a second in the second stage and half a second in the third; every attack lasts half
// a second. The third attack's row does
// not hand back to idle, so it stays the attack in use while it cools down.
std::string BossTemplate() {
    // The three children named ShootPoint are what the first test counts through GetShootPoint.
    // AttackCollider rides the ramPoint bone, so it moves when the ram animation moves that bone,
    // while HitCollider hangs beside Body and follows no bone.
    return R"({"name": "Crab", "components": [{"type": "MrCrab", "Phase2CoolDown": 1, "Phase3CoolDown": 0.5,
        "StageSound": 77}],
      "children": [
        {"name": "Body", "components": [
          {"type": "SkeletonAnimation", "skeleton": "Skeletons/BossMrCrab", "animation": "idle", "loop": true},
          {"type": "SkeletonRenderer", "sortingOrder": 8}],
         "children": [
          {"name": "ShootPoint", "components": [{"type": "SkeletonBoneFollower", "boneName": "muzzleL"}]},
          {"name": "ShootPoint", "components": [{"type": "SkeletonBoneFollower", "boneName": "muzzleMouth"}]},
          {"name": "ShootPoint", "components": [{"type": "SkeletonBoneFollower", "boneName": "muzzleR"}]},
          {"name": "AttackCollider", "components": [
            {"type": "SkeletonBoneFollower", "boneName": "ramPoint", "followRotation": false},
            {"type": "CircleCollider2D", "radius": 1.3, "isTrigger": true}]}]},
        {"name": "HitCollider", "layer": 10, "components": [{"type": "CircleCollider2D", "radius": 2.3}]}]})";
}

// Builds one boss row as JSON text. The skills argument is pasted in as raw members between two
// commas, so it must be a valid fragment without a comma at either end. A fragment may leave out
// Skill2 and Skill3, as the row with the ram alone does. With 100 health, a damage in the tests
// reads as a percentage.
std::string Row(int id, bool damageSkin,
                const std::string& skills = R"("Skill": 3101, "Skill2": 3102, "Skill3": 3103)") {
    return R"({"ID": )" + std::to_string(id) + R"(, "HP": 100, "SPD": 0, )" + skills +
           R"(, "Address": "Enemy/Crab", "DamageSkin": )" + (damageSkin ? "true" : "false") +
           R"(, "EntranceCutScene": 31, "DeathCutScene": 32, "AnimationIdle": 1, "AnimationHurt": 2,
        "AnimationDie": 3})";
}

// Ids of the scenes asked for, in order. It lives outside the fixture so that the hook can write
// to it without capturing anything, and therefore outlives a test and is cleared in SetUp.
std::vector<int> g_cutScenes;

// Gives each test a fresh table of crabs, the real crab skeleton, a health bar that notes what it
// hears, and hooks that record sounds and scenes instead of playing them.
class MrCrabTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The real skeleton goes in before any boss can be spawned, because the tests name its
        // bones, skins and animations: ramPoint, Bubbling, Damaged, ram and others.
        WriteContent("Skeletons/BossMrCrab.skel.json",
                     battletest::ReadSource("content/Skeletons/BossMrCrab.skel.json"));
        // A fatal failure inside a helper leaves just that helper, so the macro is needed to stop
        // SetUp as well. Skill times are in milliseconds: skill 3101 waits 1000, lasts 500 and
        // cools for 1000, which gives a ram every 1.5 s in the first stage.
        ASSERT_NO_FATAL_FAILURE(
            StartWith("[" + Row(BOSS, true) + ", " + Row(PLAIN_BOSS, false) + ", " +
                          Row(RAM_ONLY_BOSS, true, R"("Skill": 3101)") + ", " +
                          Row(NO_SKILL_BOSS, true, R"("Skill": 0)") + "]",
                      {{"Enemy/Crab", BossTemplate()}},
                      R"([{"ID": 3101, "AnimationID": 4, "InitialCD": 1000, "Duration": 500,
                 "CoolDown": 1000, "DamageCheckType": 1, "DamageCheckStart": 200, "DamageCheckDuration": 200},
                {"ID": 3102, "AnimationID": 5, "InitialCD": 0, "Duration": 500, "CoolDown": 60000},
                {"ID": 3103, "AnimationID": 6, "InitialCD": 0, "Duration": 500, "CoolDown": 300}])"));
        // Rows 4 and 5 carry IsResetDefault and hand back to idle when they end, and row 6 does
        // not. Row 7 is the ram at 1600 ms instead of 500; no skill uses it, and the lunge test
        // plays it directly. The hurt row has track 1 to itself, so it can run over whatever track
        // 0 plays.
        ASSERT_TRUE(_animations.ParseJson(R"([
            {"ID": 1, "Track": 0, "AnimationName": "idle", "Duration": 2000, "IsLoop": true},
            {"ID": 2, "Track": 1, "AnimationName": "hit", "Duration": 300, "IsResetDefault": true},
            {"ID": 3, "Track": 0, "AnimationName": "die", "Duration": 1400},
            {"ID": 4, "Track": 0, "AnimationName": "ram", "Duration": 500, "IsResetDefault": true},
            {"ID": 5, "Track": 0, "AnimationName": "bubble", "Duration": 500, "IsResetDefault": true},
            {"ID": 6, "Track": 0, "AnimationName": "crazy", "Duration": 500},
            {"ID": 7, "Track": 0, "AnimationName": "ram", "Duration": 1600}])",
                                          "AnimationTemplate"));
        // The registration keeps a pointer to a member of the fixture, so TearDown has to undo it
        // before the fixture is destroyed.
        GameControlModule::AddMsgListener<BossHPChangedMessage>(&_bar, &HealthBar::OnChanged);
        g_cutScenes.clear();
        EnemyHooks hooks;
        hooks.PlaySound = [](int id) { g_sounds.push_back(id); };
        hooks.PlayCutScene = [](int id) { g_cutScenes.push_back(id); };
        EnemyHooks::Install(hooks);
    }
    void TearDown() override {
        // Removed first, while _bar still exists and before the base takes down the rest.
        GameControlModule::RemoveMsgListener<BossHPChangedMessage>(&_bar, &HealthBar::OnChanged);
        EnemyTest::TearDown();
    }

    // Puts the boss and its spawn point at the same place. The point's id, crab_0, is what the
    // boss later reports as its AttackerID.
    MrCrab* SpawnBoss(int id = BOSS) { return Spawn<MrCrab>(id, {0, 4, 0}, Point({0, 4, 0}, "crab_0")); }
    // Fills in the damage alone, without a caster, buffs or the killed flag, so whatever the boss
    // does next follows from its health.
    static void Hit(MrCrab* boss, int damage) {
        DamageResult hit;
        hit.Damage = damage;
        boss->GetDamage(hit);
    }
    // Id of the animation row on a track, or 0 when the track is empty or has no template. No row
    // in the table has id 0, so an empty track fails a comparison instead of crashing the test.
    static int PlayedOn(MrCrab* boss, int track) {
        const AnimationTrackInfo* info = boss->GetAnimationController()->Track(track);
        return info && info->Template() ? info->Template()->ID : 0;
    }
    // Finds a skill by its address, since the test wants its position in the list and not its row.
    // A pointer that the list does not hold, null included, gives -1.
    static int IndexOf(MrCrab* boss, const SkillBase* skill) {
        for (size_t i = 0; i < boss->Skills().size(); ++i)
            if (boss->Skills()[i].get() == skill)
                return static_cast<int>(i);
        return -1;
    }
    // An empty string stands for no skin set, which is what the first stage is expected to have.
    static std::string SkinOf(MrCrab* boss) {
        const engine::SkeletonSkin* skin = boss->SkeletonAnimation()->GetSkeleton()->Skin();
        return skin ? std::string(skin->Name()) : std::string();
    }
    // The tint is read from the renderer that shares a scene object with the skeleton animation,
    // because that is where the red flush shows.
    static engine::Color TintOf(MrCrab* boss) {
        return boss->SkeletonAnimation()
            ->GetSceneObject()
            ->GetComponent<engine::SkeletonRenderer>()
            ->GetColor();
    }
    // The skills used from here on, by position, over `frames` frames (a use is a skill that
    // turns active).
    std::vector<int> UsesOver(MrCrab* boss, int frames) {
        std::vector<int> used;
        // Starts as all false, so a skill already active at the call counts as used in the first
        // frame.
        std::vector<bool> wasActive(boss->Skills().size(), false);
        for (int f = 0; f < frames; ++f) {
            Tick();
            for (size_t i = 0; i < boss->Skills().size(); ++i) {
                const bool active = boss->Skills()[i]->IsSkillActive();
                // Counts the change from idle to active, so an attack of 30 frames is one use and
                // not thirty. States are sampled once after every frame, so a skill that ended and
                // began again within one frame would not be seen as a second use.
                if (active && !wasActive[i])
                    used.push_back(static_cast<int>(i));
                wasActive[i] = active;
            }
        }
        return used;
    }

    HealthBar _bar;
    AnimationConfig _animations;
};

TEST_F(MrCrabTest, StartsRammingWithItsThreeSkillsShootPointsAndTheEntranceAsTheCurrentBoss) {
    MrCrab* boss = SpawnBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->CurrentPhase(), Phase::CrashMyEnemy);
    EXPECT_EQ(boss->Skills().size(), 3u);
    EXPECT_EQ(boss->GetShootPoint().size(), 3u);
    EXPECT_NE(boss->GetAttackCollider(), nullptr);
    EXPECT_NE(boss->HitCollider(), nullptr);
    EXPECT_EQ(SpawnEnemyModule::CurrentBoss(), boss);
    // Compares the whole list, so a second entrance or some other scene at spawn would fail here
    // too.
    EXPECT_EQ(g_cutScenes, std::vector<int>{31}) << "the entrance";
    EXPECT_EQ(PlayedOn(boss, 0), 1) << "idle at once";
    EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), 100);
    EXPECT_EQ(boss->GetEnemyInfo()->MaxHealthPoint(), 100);
    EXPECT_EQ(boss->AttackerID(), "crab_0");
    EXPECT_EQ(boss->GetSide(), EnumSideType::Enemy);
    EXPECT_EQ(boss->SideType(), EnumSideType::Enemy);
    // CurrentSkill holds a random attack, and none is drawn in the first stage.
    EXPECT_EQ(boss->CurrentSkill(), nullptr);
    EXPECT_FLOAT_EQ(boss->Phase2CoolDown, 1);
    EXPECT_FLOAT_EQ(boss->Phase3CoolDown, 0.5f);
    EXPECT_EQ(SkinOf(boss), "") << "the first stage has the plain shell";
}

// Each case: hits on a fresh boss of 100 health that uses no random attack yet.
TEST_F(MrCrabTest, HitsMoveTheStagesOneStepAtATimeAtTheirMarks) {
    struct Case {
        const char* name;
        std::vector<int> damages;
        int health;
        Phase after;
        std::vector<int> heard;
        std::string skin;
    };
    // The marks are 80 and 50, both inclusive, and a costing hit takes at most one step. With {60,
    // 1} the first hit leaves 40, below both marks, yet leads just to SpreadBubble; the second
    // leaves 39 and leads to ImCrazy. A killing hit still takes its step, so 100 damage ends in
    // SpreadBubble with 0 health.
    const Case cases[] = {
        {"a small hit", {10}, 90, Phase::CrashMyEnemy, {90}, ""},
        {"just above four fifths", {19}, 81, Phase::CrashMyEnemy, {81}, ""},
        {"exactly four fifths", {20}, 80, Phase::SpreadBubble, {80}, "Bubbling"},
        {"below half in one hit is still one step", {60}, 40, Phase::SpreadBubble, {40}, "Bubbling"},
        {"the next hit takes the second step", {60, 1}, 39, Phase::ImCrazy, {40, 39}, "Damaged"},
        {"just above half", {20, 29}, 51, Phase::SpreadBubble, {80, 51}, "Bubbling"},
        {"exactly half", {20, 30}, 50, Phase::ImCrazy, {80, 50}, "Damaged"},
        {"a hit of 0 costs and says nothing", {0}, 100, Phase::CrashMyEnemy, {}, ""},
        {"a hit of 0 takes no step either", {60, 0}, 40, Phase::SpreadBubble, {40}, "Bubbling"},
        {"a negative hit heals nothing", {-5}, 100, Phase::CrashMyEnemy, {}, ""},
        {"the last hit", {100}, 0, Phase::SpreadBubble, {0}, "Bubbling"},
        {"past the last hit", {150}, -50, Phase::SpreadBubble, {-50}, "Bubbling"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MrCrab* boss = SpawnBoss();
        ASSERT_NE(boss, nullptr);
        // Drops what the previous case and this spawn left behind, so the lists hold just the
        // results of this case's hits.
        _bar.heard.clear();
        g_sounds.clear();
        for (int damage : c.damages)
            Hit(boss, damage);
        EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), c.health);
        EXPECT_EQ(boss->CurrentPhase(), c.after);
        EXPECT_EQ(_bar.heard, c.heard);
        EXPECT_EQ(SkinOf(boss), c.skin);
        // Turns the stage reached into a number of steps, which relies on the three enum values
        // being consecutive: ImCrazy minus CrashMyEnemy is 2, so the sound must be heard twice.
        const size_t steps = static_cast<size_t>(c.after) - static_cast<size_t>(Phase::CrashMyEnemy);
        EXPECT_EQ(static_cast<size_t>(std::count(g_sounds.begin(), g_sounds.end(), STAGE_SOUND)), steps)
            << "each stage is heard as it begins";
        EXPECT_EQ(boss->IsFlashing(), !c.heard.empty()) << "only a hit that costs flushes red";
        EXPECT_EQ(boss->IsDying(), c.health <= 0);
        if (c.health > 0 && !c.heard.empty()) {
            EXPECT_EQ(PlayedOn(boss, 1), 2) << "the hurt row";
        }
        if (c.health <= 0) {
            EXPECT_EQ(PlayedOn(boss, 0), 3) << "the die row";
        }
        // Gives a dying boss the frames it needs to leave by itself. One that is still there is
        // removed by hand, so the next case does not share the field with it.
        Tick(2);
        if (IsAlive(boss))
            SpawnEnemyModule::SpawnDead(boss, true);
    }
}

TEST_F(MrCrabTest, WithoutTheDamagedSkinInItsRowTheLastStageKeepsFoaming) {
    MrCrab* boss = SpawnBoss(PLAIN_BOSS);
    Hit(boss, 20);
    // This hit brings the health to 50 and the third stage begins as usual; the row's flag affects
    // the skin and not the stage.
    Hit(boss, 30);
    EXPECT_EQ(boss->CurrentPhase(), Phase::ImCrazy);
    EXPECT_EQ(SkinOf(boss), "Bubbling");
}

TEST_F(MrCrabTest, TheFirstStageOnlyRamsAndRamsWheneverItIsReady) {
    MrCrab* boss = SpawnBoss();
    // The ram waits out its first second, lasts half a second and cools for one: rams at 1, 2.5
    // and 4 s, and nothing else.
    const std::vector<int> used = UsesOver(boss, 250);
    EXPECT_EQ(used, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(boss->CurrentSkill(), nullptr) << "the ram is not a random attack";
    EXPECT_FLOAT_EQ(boss->ElapsedTime(), 0) << "no beat in the first stage";
}

TEST_F(MrCrabTest, TheRamLungesItsAttackColliderAtThePlayerAndBack) {
    MrCrab* boss = SpawnBoss();
    // One frame lets the bone follower put the collider in its place before the rest height is
    // read.
    Tick();
    const float rest = boss->GetAttackCollider()->GetTransform().Position().y;
    // The shipped ram at its full length: it draws back, strikes at 0.8 s and comes home by 1.6 s.
    boss->PlayAnimation(7);
    struct Step {
        int frame;
        float least, most; // how far under its rest the collider is
    };
    // Frames count from the PlayAnimation call, at 60 a second: 24 is 0.4 s and 48 is 0.8 s. A
    // negative value means above the rest height, so the first step catches the drawing back and
    // the second the strike.
    const Step steps[] = {{24, -0.8f, -0.3f}, {48, 2.8f, 3.6f}, {100, -0.2f, 0.2f}};
    int frame = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.frame);
        // The steps hold absolute frames, so each turn runs the difference to the last one, and
        // the list has to stay in rising order.
        Tick(step.frame - frame);
        frame = step.frame;
        const float below = rest - boss->GetAttackCollider()->GetTransform().Position().y;
        EXPECT_GE(below, step.least);
        EXPECT_LE(below, step.most);
    }
}

TEST_F(MrCrabTest, TheRamIsPlayedWithItsRowAndIdleFollows) {
    MrCrab* boss = SpawnBoss();
    SkillBase* ram = boss->SkillAt(MrCrab::SKILL_RAM);
    int frames = 0;
    // The ram is due after 60 frames. The limit of 90 turns a ram that never comes into a failed
    // assertion instead of an endless loop.
    while (!ram->IsSkillActive() && frames < 90) {
        Tick();
        ++frames;
    }
    ASSERT_TRUE(ram->IsSkillActive());
    EXPECT_EQ(PlayedOn(boss, 0), 4) << "the ram row";
    while (ram->IsSkillActive())
        Tick();
    // Idle returns because row 4 carries IsResetDefault.
    EXPECT_EQ(PlayedOn(boss, 0), 1) << "idle again after the ram";
}

// Frame by frame from the second stage's first frame (beats of 60 frames, attacks of 30 steps,
// the first taken in the frame of use): the beat runs only while no random attack is in use, so
// the next one comes 60 frames after the end of the one before, not after its start.
TEST_F(MrCrabTest, TheSecondStageBeatCountsFromTheEndOfEachAttack) {
    MrCrab* boss = SpawnBoss();
    Hit(boss, 20);
    ASSERT_EQ(boss->CurrentPhase(), Phase::SpreadBubble);
    struct Step {
        int frame;
        bool inUse;
        float elapsed;
    };
    // The attack begun in frame 60 takes its first step there, so its 30 steps end in frame 89,
    // where the beat stands at 0. Counting starts again in frame 90 and reaches 60 frames in frame
    // 149, which begins the next attack; that one ends in frame 178 by the same sum.
    const Step steps[] = {
        {1, false, 1.0f / 60}, {30, false, 0.5f},      {59, false, 59.0f / 60},
        {60, true, 0},         {75, true, 0},          {88, true, 0},
        {89, false, 0},        {90, false, 1.0f / 60}, {148, false, 59.0f / 60},
        {149, true, 0},        {177, true, 0},         {178, false, 0},
    };
    int frame = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.frame);
        Tick(step.frame - frame);
        frame = step.frame;
        EXPECT_EQ(boss->CurrentSkill() != nullptr, step.inUse);
        // The tolerance is far below one frame (about 0.0167 s), so a beat that is a single frame
        // early or late fails.
        EXPECT_NEAR(boss->ElapsedTime(), step.elapsed, 1e-4f);
        if (step.inUse && boss->CurrentSkill()) {
            const int index = IndexOf(boss, boss->CurrentSkill());
            // The choice is random, so the test accepts either attack of this stage and leaves
            // open which one came.
            EXPECT_TRUE(index == 0 || index == 1) << index;
            EXPECT_TRUE(boss->CurrentSkill()->IsSkillActive());
        }
    }
}

TEST_F(MrCrabTest, RandomAttacksComeFromTheStagesOwnSetAndReadyOrNot) {
    struct Case {
        const char* name;
        int boss;
        std::vector<int> damages;
        std::set<int> allowed;
    };
    const Case cases[] = {
        {"second stage: the ram or the bubbles", BOSS, {20}, {0, 1}},
        {"third stage: any of the three", BOSS, {20, 30}, {0, 1, 2}},
        {"a row with the ram alone rams on the beat", RAM_ONLY_BOSS, {20, 30}, {0}},
        {"a row without skills waits", NO_SKILL_BOSS, {20, 30}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MrCrab* boss = SpawnBoss(c.boss);
        for (int damage : c.damages)
            Hit(boss, damage);
        EXPECT_EQ(boss->CurrentPhase(), c.damages.size() == 1 ? Phase::SpreadBubble : Phase::ImCrazy);
        // 40 seconds leave room for many draws. In the second stage the first use is in frame 60
        // and the others follow every 89 frames, which makes 27 uses in 2400 frames.
        const std::vector<int> used = UsesOver(boss, 60 * 40);
        const std::set<int> seen(used.begin(), used.end());
        // The sets must be equal, so an attack that never comes fails just as one from outside the
        // stage's set does. The row without skills must get through the beats with an empty list.
        EXPECT_EQ(seen, c.allowed);
        if (c.allowed.count(1)) {
            // The bubbles cool for a minute, yet come again within these forty seconds.
            EXPECT_GE(std::count(used.begin(), used.end(), 1), 2);
        }
        SpawnEnemyModule::SpawnDead(boss, true);
    }
}

TEST_F(MrCrabTest, AnAttackThatStaysInUseWhileCoolingLetsTheBeatAndTheStagesGoOn) {
    MrCrab* boss = SpawnBoss();
    Hit(boss, 20);
    Hit(boss, 30);
    ASSERT_EQ(boss->CurrentPhase(), Phase::ImCrazy);
    // Until the third attack comes up: its row does not hand back to idle.
    SkillBase* crazy = boss->SkillAt(2);
    int frames = 0;
    // Waits for a random draw, so the loop is capped at 3600 frames, one minute, and the assertion
    // after it reports a draw that never came.
    while (boss->CurrentSkill() != crazy && frames < 60 * 60) {
        Tick();
        ++frames;
    }
    ASSERT_EQ(boss->CurrentSkill(), crazy);
    // 29 more frames finish the attack, whose first step was taken in the frame of use; the 30th
    // is the first frame of its cool-down.
    Tick(30);
    EXPECT_TRUE(crazy->IsSkillCooling());
    EXPECT_EQ(boss->CurrentSkill(), crazy) << "still the attack in use";
    float elapsed = boss->ElapsedTime();
    Tick();
    EXPECT_GT(boss->ElapsedTime(), elapsed) << "the beat runs while it cools";
    // Its 0.3 s cool-down ends before the half-second beat: still the one in use, and ready.
    Tick(20);
    ASSERT_EQ(boss->CurrentSkill(), crazy);
    ASSERT_FALSE(crazy->IsSkillCooling());
    ASSERT_FALSE(crazy->IsSkillActive());
    elapsed = boss->ElapsedTime();
    Tick();
    EXPECT_GT(boss->ElapsedTime(), elapsed) << "the beat does not stop on a ready attack";
    // Goes from 50 to 49 in the last stage, which shows that hits are still counted while a
    // finished attack stays in use.
    Hit(boss, 1);
    EXPECT_EQ(_bar.heard.back(), 49);
    int more = 0;
    while (boss->CurrentSkill() == crazy && more < 60) {
        Tick();
        ++more;
    }
    EXPECT_NE(boss->CurrentSkill(), crazy) << "the next attack comes on the beat";
}

TEST_F(MrCrabTest, AStageChangeWaitsForTheRandomAttackInUseToEnd) {
    MrCrab* boss = SpawnBoss();
    Hit(boss, 20);
    ASSERT_EQ(boss->CurrentPhase(), Phase::SpreadBubble);
    // Exactly one beat of the second stage, so the first random attack begins in the last of these
    // frames.
    Tick(60);
    SkillBase* inUse = boss->CurrentSkill();
    ASSERT_NE(inUse, nullptr);
    ASSERT_TRUE(inUse->IsSkillActive());
    _bar.heard.clear();
    // Takes the health from 80 to 40, past the mark at 50, while the attack is still active.
    Hit(boss, 40);
    EXPECT_EQ(boss->CurrentPhase(), Phase::SpreadBubble) << "not while the attack runs";
    EXPECT_EQ(_bar.heard, std::vector<int>{40}) << "the hit still counts and is shown";
    int frames = 0;
    while (boss->CurrentSkill() && frames < 60) {
        Tick();
        ++frames;
    }
    // The attack took the first of its 30 steps in the frame of use, which leaves 29.
    EXPECT_EQ(frames, 29) << "the rest of the attack's half second";
    // No further hit is made in between, so the step that was held back is taken from the health
    // as it stands when the attack ends.
    EXPECT_EQ(boss->CurrentPhase(), Phase::ImCrazy) << "its end takes the step";
    EXPECT_EQ(PlayedOn(boss, 0), 1) << "idle again";
    EXPECT_EQ(SkinOf(boss), "Damaged");
}

TEST_F(MrCrabTest, AHitFlushesItRedAndBack) {
    MrCrab* boss = SpawnBoss();
    Tick();
    EXPECT_FLOAT_EQ(TintOf(boss).g, 1);
    Hit(boss, 5);
    // 5 frames are about 0.083 s, a little over half of the 0.15 s toward red, so the tint is
    // between white and full red.
    Tick(5);
    const engine::Color mid = TintOf(boss);
    EXPECT_FLOAT_EQ(mid.r, 1);
    EXPECT_FLOAT_EQ(mid.a, 1);
    EXPECT_FLOAT_EQ(mid.g, mid.b);
    EXPECT_LT(mid.g, 0.9f) << "red toward the top of the flush";
    EXPECT_GT(mid.g, 0) << "never darker than full red";
    // A new hit starts it over; 0.15 s there and 0.15 s back.
    Hit(boss, 5);
    // There and back is 0.3 s, or 18 frames; the 19th makes sure that the flush has ended and the
    // tint is white again.
    Tick(19);
    EXPECT_FALSE(boss->IsFlashing());
    const engine::Color after = TintOf(boss);
    EXPECT_FLOAT_EQ(after.g, 1);
    EXPECT_FLOAT_EQ(after.b, 1);
}

TEST_F(MrCrabTest, TheLastHitPlaysTheDeathSceneAndLaterHitsAreIgnored) {
    MrCrab* boss = SpawnBoss();
    // Tilts the boss so that the upright check below has something to prove.
    boss->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 30));
    // Forgets the entrance, so that the list can be compared with the death scene alone.
    g_cutScenes.clear();
    Hit(boss, 100);
    EXPECT_TRUE(boss->IsDying());
    _bar.heard.clear();
    Hit(boss, 10);
    EXPECT_TRUE(_bar.heard.empty()) << "a hit after death is ignored";
    // The ignored hit would have left -10.
    EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), 0);
    Tick(3);
    EXPECT_EQ(g_cutScenes, std::vector<int>{32}) << "the death scene once";
    EXPECT_NEAR(boss->GetTransform().EulerAngles().z, 0, 1e-3f) << "upright for it";
    EXPECT_FALSE(IsAlive(boss)) << "gone once no scene plays";
}

TEST_F(MrCrabTest, ItsOwnHitsChangeNothingAndTheEndKillsTheFlushAndItsBuffs) {
    MrCrab* boss = SpawnBoss();
    Hit(boss, 20);
    DamageResult bit;
    bit.HitTarget = craft;
    bit.CasterBuff = 8602;
    // Hands the boss the report of a hit it dealt itself, with a buff meant for the caster. The
    // stun check below covers this buff and the one that arrives with a hit on the boss.
    boss->ReceiveDamageInfo(bit);
    DamageResult buffed;
    buffed.Damage = 1;
    buffed.TargetBuff = 8602;
    boss->GetDamage(buffed);
    EXPECT_FALSE(boss->ContainsBuffOfType(EnumBuffType::Stun)) << "buffs on it are ignored";
    EXPECT_EQ(boss->CurrentPhase(), Phase::SpreadBubble);
    ASSERT_TRUE(boss->IsFlashing());
    // Added straight to the buff list, past the hits that ignore buffs, so that Deinitialize has a
    // buff to let go.
    boss->Buffs()->AddBuff(8601);
    ASSERT_TRUE(boss->ContainsBuffOfType(EnumBuffType::Confused));
    Tick(4);
    // Without a visible tint at this point, the check for white after Deinitialize would prove
    // nothing.
    ASSERT_LT(TintOf(boss).g, 1);
    boss->Deinitialize();
    EXPECT_FALSE(boss->ContainsBuffOfType(EnumBuffType::Confused)) << "its buffs are let go";
    EXPECT_FALSE(boss->IsFlashing());
    EXPECT_EQ(TintOf(boss), engine::Color::White()) << "not left red";
    EXPECT_EQ(boss->CurrentSkill(), nullptr);
    SpawnEnemyModule::SpawnDead(boss, true);
}

} // namespace
} // namespace enemytest
