// The storm of fire: which skills it fires at which health, what a hit does to it and how it
// goes, on a small row set and the shipped skeleton.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/AnimationController.h"
#include "battle/animation/AnimationTrackInfo.h"
#include "battle/buffs/EnumBuffType.h"
#include "battle/control/BattleMessages.h"
#include "battle/skills/SkillBase.h"
#include "enemies/bosses/burningwind/BurningWind.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonSkin.h"
#include "engine/core/Transform.h"
#include "framework/config/AnimationTemplate.h"
#include "tests/enemies/EnemyTestSupport.h"

namespace enemytest {
namespace {

constexpr int BOSS = 2703;

// The three muzzles share one name, so finding all of them means collecting every match.
// HitCollider sits 0.6 above the root, which puts the hit position at y 5.6 for a boss standing at
// y 5.
std::string BossTemplate() {
    return R"({"name": "Wind", "components": [{"type": "BurningWind"}],
      "children": [
        {"name": "Body", "scale": [0.75, 0.75, 1], "components": [
          {"type": "SkeletonAnimation", "skeleton": "Skeletons/BurningWind", "animation": "idle", "loop": true}]},
        {"name": "ShootPoint", "position": [-1.2, 0.5, 0]},
        {"name": "ShootPoint", "position": [0, 0.2, 0]},
        {"name": "ShootPoint", "position": [1.2, 0.5, 0]},
        {"name": "HitCollider", "layer": 10, "position": [0, 0.6, 0],
         "components": [{"type": "CircleCollider2D", "radius": 1.4}]},
        {"name": "AttackCollider", "components": [{"type": "CircleCollider2D", "radius": 1.8, "isTrigger": true}]}]})";
}

// Cut-scene ids in the order played. It is global, because the hook that fills it captures
// nothing, so it must be cleared before a spawn whose scenes are checked.
inline std::vector<int> g_cutScenes;

class BurningWindTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // Has to be written before StartWith, which loads the boss template whose Body names this
        // skeleton.
        WriteContent("Skeletons/BurningWind.skel.json",
                     battletest::ReadSource("content/Skeletons/BurningWind.skel.json"));
        // Each skill is ready after half a second and then not again for a long while, so the
        // first choice is what a frame shows.
        ASSERT_NO_FATAL_FAILURE(StartWith(
            R"([{"ID": 2703, "HP": 100, "SPD": 3, "Skill": 3701, "Skill2": 3702, "Skill3": 3703, "Skill4": 3704,
                 "Skill5": 3705, "Address": "Enemy/Wind", "DamageSkin": true, "EntranceCutScene": 91,
                 "DeathCutScene": 92, "AnimationIdle": 1, "AnimationHurt": 2, "AnimationDie": 3}])",
            {{"Enemy/Wind", BossTemplate()}},
            R"([{"ID": 3701, "AnimationID": 4, "InitialCD": 500, "Duration": 500, "CoolDown": 60000},
                {"ID": 3702, "AnimationID": 5, "InitialCD": 500, "Duration": 500, "CoolDown": 60000},
                {"ID": 3703, "AnimationID": 5, "InitialCD": 500, "Duration": 500, "CoolDown": 60000},
                {"ID": 3704, "AnimationID": 6, "InitialCD": 500, "Duration": 500, "CoolDown": 60000},
                {"ID": 3705, "AnimationID": 6, "InitialCD": 0, "Duration": 500, "CoolDown": 0}])"));
        // The tracks matter to the tests: the first skill's row 4 has track 2 to itself, so it can
        // be read there while the second skill's row 5 plays on track 1. The idle row is on track
        // 0. The table is filled before any test spawns the boss.
        ASSERT_TRUE(_animations.ParseJson(R"([
            {"ID": 1, "Track": 0, "AnimationName": "idle", "Duration": 1200, "IsLoop": true},
            {"ID": 2, "Track": 1, "AnimationName": "hit", "Duration": 300, "IsResetDefault": true},
            {"ID": 3, "Track": 0, "AnimationName": "burnout", "Duration": 1800},
            {"ID": 4, "Track": 2, "AnimationName": "spit", "Duration": 500, "IsResetDefault": true},
            {"ID": 5, "Track": 1, "AnimationName": "fan", "Duration": 500, "IsResetDefault": true},
            {"ID": 6, "Track": 0, "AnimationName": "gust", "Duration": 500, "IsResetDefault": true}])",
                                          "AnimationTemplate"));
        g_cutScenes.clear();
        // Replaces the hooks from StartWith, which do not record cut-scenes, and so must come
        // after it.
        EnemyHooks hooks;
        hooks.PlaySound = [](int id) { g_sounds.push_back(id); };
        hooks.PlayCutScene = [](int id) { g_cutScenes.push_back(id); };
        EnemyHooks::Install(hooks);
        GameControlModule::AddMsgListener<BossHPChangedMessage>(&_bar, &HealthBar::OnChanged);
    }
    void TearDown() override {
        GameControlModule::RemoveMsgListener<BossHPChangedMessage>(&_bar, &HealthBar::OnChanged);
        EnemyTest::TearDown();
    }

    // The point's guid is what AttackerID later returns. The boss stands at x 0, straight above
    // the craft at the origin.
    BurningWind* SpawnBoss() { return Spawn<BurningWind>(BOSS, {0, 5, 0}, Point({0, 5, 0}, "wind_0")); }
    // Goes through GetDamage, the way a hit from outside arrives, and not through
    // ReceiveDamageInfo, which the buff test calls directly for the boss's own skills.
    static void Hit(BurningWind* boss, int damage, int targetBuff = 0) {
        DamageResult hit;
        hit.Damage = damage;
        hit.TargetBuff = targetBuff;
        boss->GetDamage(hit);
    }
    // Gives the ID of the row on the track, or 0 when the track is empty or plays something that
    // came from no row. The table has no row 0, so the two cannot be confused.
    static int PlayedOn(BurningWind* boss, int track) {
        const AnimationTrackInfo* info = boss->GetAnimationController()->Track(track);
        return info && info->Template() ? info->Template()->ID : 0;
    }
    // Returns zero-based places in the skill list: {0, 2, 3} means the row's Skill, Skill3 and
    // Skill4.
    static std::vector<int> Active(BurningWind* boss) {
        std::vector<int> active;
        for (size_t i = 0; i < boss->Skills().size(); ++i)
            if (boss->SkillAt(i)->IsSkillActive())
                active.push_back(static_cast<int>(i));
        return active;
    }
    // Can be null, so the caller tests it before reading the name.
    static const engine::SkeletonSkin* Skin(BurningWind* boss) {
        return boss->SkeletonAnimation()->GetSkeleton()->Skin();
    }

    HealthBar _bar;
    AnimationConfig _animations;
};

// The row offers more than the boss takes: a fifth skill and a speed of 3, both expected to be
// left out. Two seconds of frames then show that it holds its place even with its skills running.
TEST_F(BurningWindTest, StartsStillWithFourSkillsItsMuzzlesAndItsEntrance) {
    BurningWind* boss = SpawnBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Skills().size(), 4u) << "it reads to Skill4 only";
    EXPECT_EQ(boss->GetShootPoint().size(), 3u);
    EXPECT_NE(boss->GetAttackCollider(), nullptr);
    EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), 100);
    EXPECT_FLOAT_EQ(boss->GetEnemyInfo()->MoveSpeed(), 0) << "the row's speed is not taken";
    EXPECT_FLOAT_EQ(boss->GetHealthPointRatio(), 1);
    EXPECT_EQ(SpawnEnemyModule::CurrentBoss(), boss);
    EXPECT_EQ(PlayedOn(boss, 0), 0) << "no idle row at the start";
    EXPECT_EQ(g_cutScenes, std::vector<int>{91});
    EXPECT_EQ(boss->SideType(), EnumSideType::Enemy);
    EXPECT_EQ(boss->GetSide(), EnumSideType::Enemy);
    EXPECT_EQ(boss->AttackerID(), "wind_0");
    EXPECT_NEAR(boss->GetHitPosition().y, 5.6f, 1e-4f);
    Tick(120);
    EXPECT_FLOAT_EQ(boss->GetTransform().Position().x, 0) << "it never moves";
    EXPECT_FLOAT_EQ(boss->GetTransform().Position().y, 5);
}

// The skills fired on the first frame they are ready, by the health left.
TEST_F(BurningWindTest, TheSkillsItFiresByHealth) {
    struct Case {
        const char* name;
        int damage;
        std::vector<int> fired;
    };
    // The two limits differ in kind. Damage 50 leaves exactly half and keeps the second skill; 51
    // leaves 49 and swaps it for the third. Damage 70 leaves exactly 30 and already adds the
    // fourth, while 69 leaves 31 and does not.
    const Case cases[] = {
        {"untouched", 0, {0, 1}},
        {"just above half", 49, {0, 1}},
        {"exactly half: still the second", 50, {0, 1}},
        {"just below half: the third", 51, {0, 2}},
        {"just above 30 %", 69, {0, 2}},
        {"exactly 30 %: the fourth as well", 70, {0, 2, 3}},
        {"close to the end", 95, {0, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BurningWind* boss = SpawnBoss();
        // The hit lands before the first frame, so the health is settled long before any skill is
        // ready to be chosen.
        if (c.damage > 0)
            Hit(boss, c.damage);
        // 29 frames are about 483 ms, short of the 500 ms initial cooldown; the next frame reaches
        // it. Skill5 has no cooldown at all, so if it were read it could show up in this empty
        // list.
        Tick(29);
        EXPECT_TRUE(Active(boss).empty()) << "all still cooling";
        Tick();
        EXPECT_EQ(Active(boss), c.fired);
        // Removes the boss before the next case, which needs a fresh one with full health and
        // unused cooldowns.
        SpawnEnemyModule::SpawnDead(boss, true);
    }
}

TEST_F(BurningWindTest, TheChoiceFollowsTheHealthAsTheFightGoesOn) {
    BurningWind* boss = SpawnBoss();
    Tick(30);
    EXPECT_EQ(Active(boss), (std::vector<int>{0, 1}));
    // Leaves 25, under both limits. The third and fourth skills have finished their initial
    // cooldown without firing, so a single frame is enough to start them, while the second still
    // has most of its 500 ms to run.
    Hit(boss, 75);
    Tick();
    EXPECT_EQ(Active(boss), (std::vector<int>{0, 1, 2, 3})) << "the second runs on; the others join it";
}

TEST_F(BurningWindTest, HitsCostHealthTheHurtRowPlaysWhileAliveAndTheLastEndsIt) {
    struct Case {
        const char* name;
        std::vector<int> damages;
        int health;
        std::vector<int> heard;
        bool damaged; // its flames show the second half
    };
    // The damaged skin uses the same strict limit as the third skill: 50 keeps the normal look and
    // 40 changes it. Health is not clamped, so 130 ends at -30. In the last case the 5 changes
    // nothing: health stays 0 and only one report is heard.
    const Case cases[] = {
        {"a hit", {30}, 70, {70}, false},
        {"half is not yet damaged", {50}, 50, {50}, false},
        {"below half", {30, 30}, 40, {70, 40}, true},
        {"exactly the rest", {60, 40}, 0, {40, 0}, true},
        {"more than the rest", {130}, -30, {-30}, true},
        {"a hit after death is ignored", {100, 5}, 0, {0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_cutScenes.clear();
        BurningWind* boss = SpawnBoss();
        Tick();
        // Cleared after the first frame, so that only the reports caused by the hits below are
        // compared.
        _bar.heard.clear();
        for (int damage : c.damages)
            Hit(boss, damage);
        EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), c.health);
        EXPECT_EQ(_bar.heard, c.heard);
        // Read straight after the hits, with no frame between: the skin changes within GetDamage.
        const engine::SkeletonSkin* skin = Skin(boss);
        EXPECT_EQ(skin && skin->Name() == "Damaged", c.damaged);
        if (c.health > 0) {
            EXPECT_EQ(PlayedOn(boss, 1), 2) << "the hurt row";
        } else {
            // Row 3 is the row's AnimationDie, yet the boss does not start it when it dies; the
            // death cut-scene is what marks its end.
            EXPECT_NE(PlayedOn(boss, 0), 3) << "no die row of its own";
        }
        // Death takes effect in the wave's update, so the boss is looked for after frames have run
        // and not right after the hit.
        Tick(2);
        EXPECT_EQ(IsAlive(boss), c.health > 0);
        if (c.health > 0)
            SpawnEnemyModule::SpawnDead(boss, true);
        else
            EXPECT_EQ(g_cutScenes, (std::vector<int>{91, 92})) << "the entrance, then the death scene once";
    }
}

TEST_F(BurningWindTest, HitsLeaveNoBuffButItsOwnSkillsDo) {
    BurningWind* boss = SpawnBoss();
    // Both buff ids have rows in the support fixture's table, each lasting a minute. The first is
    // therefore absent because the boss refuses what a hit brings, not because the id is unknown
    // or the buff has run out.
    Hit(boss, 1, 8601);
    EXPECT_FALSE(boss->ContainsBuffOfType(EnumBuffType::Confused));
    DamageResult own;
    own.CasterBuff = 8602;
    boss->ReceiveDamageInfo(own);
    EXPECT_TRUE(boss->ContainsBuffOfType(EnumBuffType::Stun));
}

TEST_F(BurningWindTest, ASkillAnimationEndsInIdle) {
    BurningWind* boss = SpawnBoss();
    Tick(30);
    EXPECT_EQ(PlayedOn(boss, 2), 4) << "the first skill's row";
    // Another 30 frames cover the skill's Duration of 500 ms. Track 0 had no row at the start, so
    // finding row 1 there shows that the end of the skill put the boss into idle.
    Tick(30);
    EXPECT_TRUE(Active(boss).empty());
    EXPECT_EQ(PlayedOn(boss, 0), 1) << "idle again";
}

} // namespace
} // namespace enemytest
