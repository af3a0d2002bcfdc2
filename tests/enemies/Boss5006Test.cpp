// The pad warden: its health stages, the skill chain each stage runs (step by step, frame by
// frame), the crazed choice at its interval, and the pads and summons that must not outlive it
// or the level, on a small row set and the shipped skeleton.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/AnimationController.h"
#include "battle/animation/AnimationTrackInfo.h"
#include "battle/buffs/BuffWorldHooks.h"
#include "battle/control/BattleMessages.h"
#include "battle/skills/SkillBase.h"
#include "enemies/bosses/boss5006/Boss5006.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonSkin.h"
#include "framework/config/AnimationTemplate.h"
#include "tests/enemies/EnemyTestSupport.h"
#include "tests/support/LogCapture.h"

namespace enemytest {
namespace {

using Phase = Boss5006::Boss5006Phase;
using Status = Boss5006::Boss5006Status;

constexpr int BOSS = 5006;
constexpr int PAD = 5016;
constexpr int DRONE = 5026;
constexpr int OUTSIDER = 7001;
constexpr int PADS_ONLY = 5996;
constexpr int PAD_DEATH_SOUND = 5331;
constexpr int DRONE_DEATH_SOUND = 5330;
// Frames of each skill's duration, at 60 a second.
constexpr int PAD_FRAMES = 60;
constexpr int SHOOT_FRAMES = 72;
constexpr int SUMMON_FRAMES = 84;
constexpr int CRAZY_INTERVAL_FRAMES = 90;

std::string BossTemplate() {
    return R"({"name": "Boss", "components": [{"type": "Boss5006", "Phase3CoolDown": 1.5}],
      "children": [
        {"name": "Body", "components": [
          {"type": "SkeletonAnimation", "skeleton": "Skeletons/Boss5006", "animation": "idle", "loop": true}]},
        {"name": "ShootPoint", "position": [0, -2.1, 0]},
        {"name": "ShootPoint", "position": [-0.5, -1.95, 0]},
        {"name": "ShootPoint", "position": [0.5, -1.95, 0]},
        {"name": "HitCollider", "layer": 10, "components": [{"type": "CircleCollider2D", "radius": 1.8}]},
        {"name": "AttackCollider", "components": [{"type": "CircleCollider2D", "radius": 1.6, "isTrigger": true}]}]})";
}

// The boss that was current when its entrance scene was asked for.
inline BaseEnemy* g_currentAtEntrance = nullptr;
inline int g_entranceScenes = 0;

// One skill use: the skill's position and the frame it began, counted from the chain's first use.
struct Use {
    int skill;
    int frame;
};
struct Chain {
    std::vector<Use> uses;
    int startedAt = -1; // frames from the call until the chain's first use
    int idleAt = -1;    // frames from the first use until it is idle again
};

class Boss5006Test : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        WriteContent("Skeletons/Boss5006.skel.json",
                     battletest::ReadSource("content/Skeletons/Boss5006.skel.json"));
        ASSERT_NO_FATAL_FAILURE(StartWith(
            R"([{"ID": 5006, "HP": 100, "SPD": 0, "Skill": 3501, "Skill2": 3502, "Skill3": 3503, "Skill4": 3504,
                 "Address": "Enemy/PadBoss", "DamageSkin": true, "EntranceCutScene": 50061, "AnimationIdle": 1,
                 "AnimationHurt": 2, "AnimationDie": 3},
                {"ID": 5016, "HP": 3, "MoveType": 3, "Address": "Enemy/TestPad", "BoomDistance": -1,
                 "DeathEffect": 9003, "DeathSound": 5331},
                {"ID": 5026, "HP": 2, "MoveType": 3, "Address": "Enemy/TestDrone", "BoomDistance": -1,
                 "DeathEffect": 9003, "DeathSound": 5330},
                {"ID": 7001, "HP": 2, "MoveType": 3, "Address": "Enemy/TestDrone", "BoomDistance": -1},
                {"ID": 5996, "HP": 100, "Skill": 3501, "Skill2": 3502, "Address": "Enemy/PadBoss",
                 "AnimationIdle": 1, "AnimationHurt": 2}])",
            {{"Enemy/PadBoss", BossTemplate()},
             {"Enemy/TestPad", EnemyTemplateText("Pad", R"({"type": "NormalEnemy"})")},
             {"Enemy/TestDrone", EnemyTemplateText("Drone", R"({"type": "NormalEnemy"})")}},
            R"([{"ID": 3501, "AnimationID": 4, "InitialCD": 1000, "Duration": 1000, "CoolDown": 2000,
                 "DamageCheckType": 3, "DamageCheckStart": 500, "DamageCheckDuration": 50, "Buff": 35011},
                {"ID": 3502, "AnimationID": 5, "InitialCD": 1000, "Duration": 1000, "CoolDown": 2000,
                 "DamageCheckType": 3, "DamageCheckStart": 500, "DamageCheckDuration": 50, "Buff": 35012},
                {"ID": 3503, "AnimationID": 6, "Duration": 1200, "CoolDown": 500, "DamageCheckType": 2,
                 "DamageCheckStart": 300, "DamageCheckDuration": 50},
                {"ID": 3504, "AnimationID": 7, "Duration": 1400, "CoolDown": 500, "DamageCheckType": 3,
                 "DamageCheckStart": 300, "DamageCheckDuration": 50, "Buff": 35013}])"));
        ASSERT_TRUE(_animations.ParseJson(R"([
            {"ID": 1, "Track": 0, "AnimationName": "idle", "Duration": 2000, "IsLoop": true},
            {"ID": 2, "Track": 1, "AnimationName": "hit", "Duration": 300, "IsResetDefault": true},
            {"ID": 3, "Track": 0, "AnimationName": "die", "Duration": 1600},
            {"ID": 4, "Track": 1, "AnimationName": "padL", "Duration": 1000, "IsResetDefault": true},
            {"ID": 5, "Track": 1, "AnimationName": "padR", "Duration": 1000, "IsResetDefault": true},
            {"ID": 6, "Track": 1, "AnimationName": "shoot", "Duration": 1200, "IsResetDefault": true},
            {"ID": 7, "Track": 1, "AnimationName": "summon", "Duration": 1400, "IsResetDefault": true}])",
                                          "AnimationTemplate"));
        // The pads land left and right of it; the summons come out of its hatches.
        ASSERT_TRUE(_buffs.ParseJson(R"([
            {"ID": 8602, "BuffType": 13, "Duration": 60000},
            {"ID": 35011, "BuffType": 4, "Duration": 100, "Target": 1, "Param1": "5016", "Param2": "-2,3", "Param3": "0"},
            {"ID": 35012, "BuffType": 4, "Duration": 100, "Target": 1, "Param1": "5016", "Param2": "2,3", "Param3": "0"},
            {"ID": 35013, "BuffType": 15, "Duration": 1000, "Target": 1, "Param1": "5026,5026",
             "Param2": "hatchL,hatchR", "Param3": "400"}])",
                                     "BuffTemplate"));
        _realWaves.InitModule();
        g_currentAtEntrance = nullptr;
        g_entranceScenes = 0;
        EnemyHooks hooks;
        hooks.PlaySound = [](int id) { g_sounds.push_back(id); };
        hooks.PlayCutScene = [](int) {
            ++g_entranceScenes;
            g_currentAtEntrance = SpawnEnemyModule::CurrentBoss();
        };
        EnemyHooks::Install(hooks);
        GameControlModule::AddMsgListener<BossHPChangedMessage>(&_bar, &HealthBar::OnChanged);
    }
    void TearDown() override {
        GameControlModule::RemoveMsgListener<BossHPChangedMessage>(&_bar, &HealthBar::OnChanged);
        EnemyTest::TearDown();
    }

    // One frame and the wave module's update, which ticks every enemy.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            _realWaves.Update();
        }
    }
    Boss5006* SpawnBoss() {
        Boss5006* boss = Spawn<Boss5006>(BOSS, {0, 5, 0});
        if (boss)
            Tick(); // the first frame starts its skills' cool-downs
        return boss;
    }
    static void Hit(Boss5006* boss, int damage, int targetBuff = 0) {
        DamageResult hit;
        hit.Damage = damage;
        hit.TargetBuff = targetBuff;
        boss->GetDamage(hit);
    }
    static int PlayedOn(Boss5006* boss, int track) {
        const AnimationTrackInfo* info = boss->GetAnimationController()->Track(track);
        return info && info->Template() ? info->Template()->ID : 0;
    }
    // Ticks through the boss's next chain: each skill use and its frame, until it is idle again.
    // A use is a skill that turned active, or one used again as it ended (its clock restarted).
    Chain NextChain(Boss5006* boss, int limit = 900, const std::function<void()>& onFirstUse = {}) {
        Chain chain;
        std::array<bool, 4> was{};
        std::array<float, 4> clock{};
        const int skills = static_cast<int>(boss->Skills().size());
        for (int i = 0; i < skills; ++i) {
            was[static_cast<size_t>(i)] = boss->SkillAt(static_cast<size_t>(i))->IsSkillActive();
            clock[static_cast<size_t>(i)] = boss->SkillAt(static_cast<size_t>(i))->ElapsedTime();
        }
        for (int frame = 1; frame <= limit; ++frame) {
            Tick();
            for (int i = 0; i < skills; ++i) {
                const SkillBase* skill = boss->SkillAt(static_cast<size_t>(i));
                const size_t k = static_cast<size_t>(i);
                if (skill->IsSkillActive() && (!was[k] || skill->ElapsedTime() < clock[k])) {
                    if (chain.uses.empty()) {
                        chain.startedAt = frame;
                        if (onFirstUse)
                            onFirstUse();
                    }
                    chain.uses.push_back({i, frame - chain.startedAt});
                }
                was[k] = skill->IsSkillActive();
                clock[k] = skill->ElapsedTime();
            }
            if (!chain.uses.empty() && boss->CurrentPhase() == Phase::Idle) {
                chain.idleAt = frame - chain.startedAt;
                return chain;
            }
        }
        return chain;
    }
    // The chain used these skills at these frames (one frame either way: 60ths do not add up to
    // whole seconds exactly) and was idle again at `idleAt`.
    static void ExpectChain(const Chain& chain, const std::vector<Use>& uses, int idleAt) {
        ASSERT_EQ(chain.uses.size(), uses.size());
        for (size_t i = 0; i < uses.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            EXPECT_EQ(chain.uses[i].skill, uses[i].skill);
            EXPECT_NEAR(chain.uses[i].frame, uses[i].frame, 1);
        }
        EXPECT_NEAR(chain.idleAt, idleAt, 2);
    }
    // The boss's pads and summons standing in the reinforcements.
    static std::vector<engine::Ref<BaseEnemy>> Reinforcements() {
        std::vector<engine::Ref<BaseEnemy>> found;
        for (const auto& e : *SpawnEnemyModule::BackUpEnemies())
            if (auto* enemy = dynamic_cast<BaseEnemy*>(e.Get()))
                found.emplace_back(enemy);
        return found;
    }
    static int RowOf(const BaseEnemy* enemy) {
        return enemy && enemy->GetEnemyTemplate() ? enemy->GetEnemyTemplate()->ID : 0;
    }
    // A damaged boss after one whole chain, with its two pads and two summons standing.
    Boss5006* BossWithFollowers() {
        Boss5006* boss = SpawnBoss();
        Hit(boss, 30);
        EXPECT_EQ(boss->CurrentStatus(), Status::Damaged);
        NextChain(boss); // its summons come 0.4 s apart, well before the summon ends
        EXPECT_EQ(boss->LivingFollowerCount(), 4u);
        return boss;
    }

    SpawnEnemyModule _realWaves;
    HealthBar _bar;
    AnimationConfig _animations;
    BuffConfig _buffs;
};

TEST_F(Boss5006Test, StartsIdleAndHealthyAsTheCurrentBossWithItsFourSkillsAndItsFollowersKnown) {
    Boss5006* boss = Spawn<Boss5006>(BOSS, {0, 5, 0});
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->CurrentPhase(), Phase::Idle);
    EXPECT_EQ(boss->CurrentStatus(), Status::Healthy);
    EXPECT_EQ(boss->Skills().size(), 4u);
    EXPECT_EQ(boss->GetShootPoint().size(), 3u);
    EXPECT_NE(boss->GetAttackCollider(), nullptr);
    EXPECT_EQ(boss->LastStartedPadding(), boss->SkillAt(Boss5006::SKILL_PAD_FIRST));
    EXPECT_EQ(SpawnEnemyModule::CurrentBoss(), boss);
    EXPECT_EQ(g_entranceScenes, 1);
    EXPECT_EQ(g_currentAtEntrance, boss) << "the entrance animates the boss, so it is current first";
    EXPECT_EQ(PlayedOn(boss, 0), 1) << "idle at once";
    EXPECT_FLOAT_EQ(boss->Phase3CoolDown, 1.5f);
    EXPECT_EQ(boss->FollowerIDs(), (std::vector<int>{PAD, DRONE}));
    EXPECT_EQ(boss->AttackerID(), "empty");
}

// Every hit on a fresh boss of 100 health: at most one stage a hit, and a hit that does no harm
// changes nothing at all.
TEST_F(Boss5006Test, HitsByHealthRatio) {
    struct Case {
        const char* name;
        std::vector<int> damages;
        int health;
        Status after;
        std::vector<int> heard;
        const char* skin; // nullptr: its own look
    };
    const Case cases[] = {
        {"a small hit", {10}, 90, Status::Healthy, {90}, nullptr},
        {"a hit of 0 says nothing", {0}, 100, Status::Healthy, {}, nullptr},
        {"just above 70 % stays healthy", {29}, 71, Status::Healthy, {71}, nullptr},
        {"70 % is damaged", {30}, 70, Status::Damaged, {70}, "Damaged"},
        {"a deep first cut is one step only", {90}, 10, Status::Damaged, {10}, "Damaged"},
        {"the next hit takes the second step", {90, 1}, 9, Status::Crazy, {10, 9}, "Crazy"},
        {"just above 45 % stays damaged", {30, 24}, 46, Status::Damaged, {70, 46}, "Damaged"},
        {"45 % is crazy", {30, 25}, 45, Status::Crazy, {70, 45}, "Crazy"},
        {"the killing hit", {100}, 0, Status::Damaged, {0}, "Damaged"},
        {"past zero, and no hit after death", {60, 50, 10}, -10, Status::Crazy, {40, -10}, "Crazy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boss5006* boss = SpawnBoss();
        ASSERT_NE(boss, nullptr);
        _bar.heard.clear();
        for (int damage : c.damages)
            Hit(boss, damage);
        EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), c.health);
        EXPECT_EQ(boss->CurrentStatus(), c.after);
        EXPECT_EQ(_bar.heard, c.heard);
        EXPECT_EQ(boss->IsDying(), c.health <= 0);
        // The hurt row plays on every harmful hit, the killing one too.
        EXPECT_EQ(PlayedOn(boss, 1), c.heard.empty() ? 0 : 2);
        const engine::SkeletonSkin* skin = boss->SkeletonAnimation()->GetSkeleton()->Skin();
        if (c.skin) {
            ASSERT_NE(skin, nullptr);
            EXPECT_EQ(skin->Name(), c.skin);
        } else {
            EXPECT_TRUE(skin == nullptr || skin->Name() != "Damaged");
        }
        Tick(2);
        if (IsAlive(boss))
            SpawnEnemyModule::SpawnDead(boss, true);
    }
}

TEST_F(Boss5006Test, AHarmlessHitStillCarriesItsBuff) {
    Boss5006* boss = SpawnBoss();
    Hit(boss, 0, 8602);
    EXPECT_TRUE(boss->ContainsBuffOfType(EnumBuffType::Stun));
    EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), 100);
    EXPECT_TRUE(_bar.heard.empty());
}

// The chain each stage runs, its steps at their frames: a pad lasts 1 s, the volley 1.2 s, the
// summon 1.4 s; the next step starts on the frame the last one ends.
TEST_F(Boss5006Test, EachStageRunsItsChainStepByStep) {
    struct Case {
        const char* name;
        int damage;
        Status status;
        bool summons;
    };
    const Case cases[] = {
        {"healthy: a pad, the other pad, idle", 0, Status::Healthy, false},
        {"damaged: a pad, the other pad, a summon, idle", 30, Status::Damaged, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boss5006* boss = SpawnBoss();
        if (c.damage > 0)
            Hit(boss, c.damage);
        ASSERT_EQ(boss->CurrentStatus(), c.status);
        const Chain chain = NextChain(boss);
        ASSERT_FALSE(chain.uses.empty());
        const int first = chain.uses[0].skill;
        ASSERT_TRUE(first == 0 || first == 1);
        EXPECT_EQ(boss->LastStartedPadding(), boss->SkillAt(static_cast<size_t>(first)));
        if (c.summons)
            ExpectChain(chain, {{first, 0}, {1 - first, PAD_FRAMES}, {3, 2 * PAD_FRAMES}},
                        2 * PAD_FRAMES + SUMMON_FRAMES);
        else
            ExpectChain(chain, {{first, 0}, {1 - first, PAD_FRAMES}}, 2 * PAD_FRAMES);
        EXPECT_EQ(boss->PaddingCount(), 2);
        EXPECT_EQ(PlayedOn(boss, 0), 1) << "idle again";
        // The next chain waits for the pad that began this one to cool down (2 s from its end),
        // and for the idle frame.
        const Chain next = NextChain(boss);
        EXPECT_NEAR(next.startedAt + chain.idleAt, std::max(chain.idleAt + 1, PAD_FRAMES + 120), 2);
        SpawnEnemyModule::SpawnDead(boss, true);
    }
}

// Crazed, it waits 1.5 s in idle, then draws: a long pad chain or the volley, each with a summon.
TEST_F(Boss5006Test, CrazedItPicksALongPadChainOrTheVolleyAtItsInterval) {
    Boss5006* boss = SpawnBoss();
    Hit(boss, 30);
    Hit(boss, 30);
    ASSERT_EQ(boss->CurrentStatus(), Status::Crazy);
    int padChains = 0;
    int volleys = 0;
    for (int round = 0; round < 12 && (padChains == 0 || volleys == 0); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const Chain chain = NextChain(boss);
        ASSERT_FALSE(chain.uses.empty());
        // The interval counts from the first idle frame.
        EXPECT_NEAR(chain.startedAt, CRAZY_INTERVAL_FRAMES, 1);
        const int first = chain.uses[0].skill;
        if (first == Boss5006::SKILL_SHOOTING) {
            ++volleys;
            ExpectChain(chain, {{2, 0}, {3, SHOOT_FRAMES}}, SHOOT_FRAMES + SUMMON_FRAMES);
        } else {
            ++padChains;
            ExpectChain(
                chain,
                {{first, 0}, {1 - first, PAD_FRAMES}, {1 - first, 2 * PAD_FRAMES}, {3, 3 * PAD_FRAMES}},
                3 * PAD_FRAMES + SUMMON_FRAMES);
            EXPECT_EQ(boss->PaddingCount(), 2) << "counted from 0";
        }
        EXPECT_FLOAT_EQ(boss->ElapsedTime(), 0);
    }
    EXPECT_GT(padChains, 0);
    EXPECT_GT(volleys, 0);
}

TEST_F(Boss5006Test, CrazedTheIntervalCountsOnlyWhileNoPadOrVolleyIsActive) {
    Boss5006* boss = SpawnBoss();
    Hit(boss, 30);
    Hit(boss, 30);
    Tick(30);
    const float counted = boss->ElapsedTime();
    EXPECT_NEAR(counted, 0.5f, 0.02f);
    boss->SkillAt(Boss5006::SKILL_PAD_SECOND)->UseSkill();
    Tick(40);
    EXPECT_FLOAT_EQ(boss->ElapsedTime(), counted) << "a pad is out";
    EXPECT_EQ(boss->CurrentPhase(), Phase::Idle);
    Tick(30); // the pad ends: idle, and the count goes on
    EXPECT_GT(boss->ElapsedTime(), counted);
    EXPECT_EQ(boss->CurrentPhase(), Phase::Idle);
}

// A stage change in the middle of a chain changes only how the chain ends and which rule starts
// the next one.
TEST_F(Boss5006Test, AStageChangeMidChainChangesOnlyItsEndAndTheNextStart) {
    struct Case {
        const char* name;
        int before;
        int during;
        Status after;
        int nextStart; // frames of idle before the next chain, < 0: not checked
    };
    const Case cases[] = {
        {"healthy, hurt on its first pad: a summon ends it", 0, 30, Status::Damaged, -1},
        {"damaged, crazed on its first pad: still two pads, then the crazy interval", 30, 30, Status::Crazy,
         CRAZY_INTERVAL_FRAMES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boss5006* boss = SpawnBoss();
        if (c.before > 0)
            Hit(boss, c.before);
        const Chain chain = NextChain(boss, 900, [&] { Hit(boss, c.during); });
        EXPECT_EQ(boss->CurrentStatus(), c.after);
        ASSERT_FALSE(chain.uses.empty());
        const int first = chain.uses[0].skill;
        ExpectChain(chain, {{first, 0}, {1 - first, PAD_FRAMES}, {3, 2 * PAD_FRAMES}},
                    2 * PAD_FRAMES + SUMMON_FRAMES);
        if (c.nextStart >= 0) {
            const Chain next = NextChain(boss);
            EXPECT_NEAR(next.startedAt, c.nextStart, 1);
        }
        SpawnEnemyModule::SpawnDead(boss, true);
    }
}

// A row with only the pad pair: it says so once and fights with what it has; a chain that
// would end with the missing summon ends idle.
TEST_F(Boss5006Test, WithOnlyThePadPairItSaysSoAndItsChainsEndIdle) {
    testsupport::ExpectErrors errors({"needs four skills"});
    Boss5006* boss = Spawn<Boss5006>(PADS_ONLY, {0, 5, 0});
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Skills().size(), 2u);
    EXPECT_EQ(errors.Errors(), 1u);
    Tick();
    Hit(boss, 30);
    ASSERT_EQ(boss->CurrentStatus(), Status::Damaged);
    const Chain chain = NextChain(boss);
    ASSERT_FALSE(chain.uses.empty());
    const int first = chain.uses[0].skill;
    ExpectChain(chain, {{first, 0}, {1 - first, PAD_FRAMES}}, 2 * PAD_FRAMES);
    EXPECT_EQ(boss->CurrentPhase(), Phase::Idle);
    EXPECT_EQ(errors.Errors(), 1u) << "once";
}

TEST_F(Boss5006Test, ItsPadsAndSummonsFallWithItAndNoOtherReinforcement) {
    Boss5006* boss = BossWithFollowers();
    std::vector<engine::Ref<BaseEnemy>> followers = Reinforcements();
    int pads = 0;
    for (const auto& f : followers)
        pads += RowOf(f.Get()) == PAD ? 1 : 0;
    EXPECT_EQ(pads, 2);
    BuffWorldHooks::Current().SpawnBackUpEnemy(OUTSIDER, {4, 0, 0}, 0, false);
    ASSERT_EQ(Reinforcements().size(), 5u);
    g_sounds.clear();

    Hit(boss, 70);
    ASSERT_TRUE(boss->IsDying());
    EXPECT_EQ(boss->LivingFollowerCount(), 0u);
    const std::vector<engine::Ref<BaseEnemy>> left = Reinforcements();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(RowOf(left[0].Get()), OUTSIDER);
    for (const auto& f : followers) {
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->IsDead());
        EXPECT_FALSE(f->GetSceneObject()->ActiveSelf());
    }
    // Each goes with its own death burst and sound.
    EXPECT_EQ(std::count(g_sounds.begin(), g_sounds.end(), PAD_DEATH_SOUND), 2);
    EXPECT_EQ(std::count(g_sounds.begin(), g_sounds.end(), DRONE_DEATH_SOUND), 2);
    Tick(3); // the death routine: no cut-scene to wait for
    EXPECT_FALSE(IsAlive(boss));
}

TEST_F(Boss5006Test, NoPadOrSummonOutlivesTheLevel) {
    struct Case {
        const char* name;
        bool killBoss;
    };
    const Case cases[] = {{"the boss still fighting", false}, {"the boss fallen", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boss5006* boss = BossWithFollowers();
        engine::Ref<BaseEnemy> bossRef(boss);
        std::vector<engine::Ref<BaseEnemy>> followers = Reinforcements();
        ASSERT_EQ(followers.size(), 4u);
        if (c.killBoss) {
            Hit(boss, 70);
            Tick(3);
        }
        SpawnEnemyModule::ClearLevel();
        Frame(); // destroys are deferred to the end of the frame
        EXPECT_FALSE(bossRef);
        for (const auto& f : followers)
            EXPECT_FALSE(f) << "still in the scene";
        EXPECT_EQ(SpawnEnemyModule::SpawnedCount(), 0u);
        EXPECT_EQ(SpawnEnemyModule::CurrentBoss(), nullptr);
    }
}

} // namespace
} // namespace enemytest
