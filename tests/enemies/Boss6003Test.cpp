// The boss that never fights: it must still stand as a target, lose health to hits, report it
// and leave when it is gone, or a wave holding it could never be cleared.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/AnimationController.h"
#include "battle/animation/AnimationTrackInfo.h"
#include "battle/control/BattleMessages.h"
#include "enemies/base/Boss6003.h"
#include "framework/config/AnimationTemplate.h"
#include "tests/enemies/EnemyTestSupport.h"

namespace enemytest {
namespace {

constexpr int BOSS = 2603;

// Each test gets a fresh fixture, so the row, the animation rows and the health bar's record start
// anew. Cases looped inside one test share them.
class Boss6003Test : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        WriteContent("Skeletons/Boss6003.skel.json",
                     battletest::ReadSource("content/Skeletons/Boss6003.skel.json"));
        // The row gives the boss a speed of 2 and a skill with no cool-down, so if it stays put
        // and uses no skill, that is its own doing and not a lack of data. The macro stops SetUp
        // when StartWith fails fatally, which would otherwise end only the helper.
        ASSERT_NO_FATAL_FAILURE(StartWith(
            R"([{"ID": 2603, "HP": 60, "SPD": 2, "Skill": 3601, "Address": "Enemy/Shell", "AnimationIdle": 1,
                 "AnimationHurt": 2, "AnimationDie": 3}])",
            {{"Enemy/Shell", R"({"name": "Shell", "components": [{"type": "Boss6003"}], "children": [
                {"name": "Body", "components": [
                  {"type": "SkeletonAnimation", "skeleton": "Skeletons/Boss6003", "animation": "idle", "loop": true}]},
                {"name": "HitCollider", "layer": 10, "components": [{"type": "CircleCollider2D", "radius": 1.5}]}]})"}},
            R"([{"ID": 3601, "InitialCD": 0, "Duration": 500, "CoolDown": 0}])"));
        // Idle and die share track 0, so death replaces the idle, while the hit plays on track 1
        // beside it. The tests tell them apart by track and row ID.
        ASSERT_TRUE(_animations.ParseJson(R"([
            {"ID": 1, "Track": 0, "AnimationName": "idle", "Duration": 2000, "IsLoop": true},
            {"ID": 2, "Track": 1, "AnimationName": "hit", "Duration": 300, "IsResetDefault": true},
            {"ID": 3, "Track": 0, "AnimationName": "die", "Duration": 1200}])",
                                          "AnimationTemplate"));
        // The listener is bound to this fixture's own _bar, so TearDown must remove the same pair
        // before the fixture is destroyed.
        GameControlModule::AddMsgListener<BossHPChangedMessage>(&_bar, &HealthBar::OnChanged);
    }
    void TearDown() override {
        GameControlModule::RemoveMsgListener<BossHPChangedMessage>(&_bar, &HealthBar::OnChanged);
        EnemyTest::TearDown();
    }
    // Gives the ID of the animation row on a track, or 0 when the track has no info or no
    // template.
    static int PlayedOn(Boss6003* boss, int track) {
        const AnimationTrackInfo* info = boss->GetAnimationController()->Track(track);
        return info && info->Template() ? info->Template()->ID : 0;
    }

    HealthBar _bar;
    AnimationConfig _animations;
};

TEST_F(Boss6003Test, ItStandsAsALivingTargetThatDoesNothing) {
    Boss6003* boss = Spawn<Boss6003>(BOSS, {0, 4, 0});
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->IsDead()) << "a health from its row";
    EXPECT_EQ(boss->GetEnemyInfo()->HealthPoint(), 60);
    EXPECT_EQ(PlayedOn(boss, 0), 1) << "its idle";
    Tick(300);
    EXPECT_TRUE(IsAlive(boss)) << "it waits to be shot down";
    EXPECT_TRUE(boss->Skills().empty());
    EXPECT_EQ(boss->GetAttackCollider(), nullptr);
    EXPECT_TRUE(boss->GetShootPoint().empty());
    EXPECT_FLOAT_EQ(boss->GetTransform().Position().y, 4);
    EXPECT_TRUE(craft->Hits.empty());
}

TEST_F(Boss6003Test, HitsCostHealthAndTheLastOneTakesItAway) {
    struct Case {
        const char* name;
        std::vector<int> damages;
        std::vector<int> heard;
        bool dies;
    };
    // Health starts at 60 and is reported unclamped: 100 damage is heard as -40. In the last case
    // 60 is heard as 0, and the 10 that follows adds no entry.
    const Case cases[] = {
        {"a hit", {20}, {40}, false},
        {"exactly the rest", {20, 40}, {40, 0}, true},
        {"more than the rest", {100}, {-40}, true},
        {"after death a hit is ignored", {60, 10}, {0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boss6003* boss = Spawn<Boss6003>(BOSS, {0, 4, 0});
        // The bar outlives each case, so earlier reports are dropped before the hits.
        _bar.heard.clear();
        for (int damage : c.damages) {
            DamageResult hit;
            hit.Damage = damage;
            boss->GetDamage(hit);
        }
        EXPECT_EQ(_bar.heard, c.heard);
        // Read before the ticks below, because a dead boss is gone after them.
        EXPECT_EQ(PlayedOn(boss, c.dies ? 0 : 1), c.dies ? 3 : 2);
        Tick(2);
        EXPECT_EQ(IsAlive(boss), !c.dies);
        // A survivor is taken out here so that the next case does not start with it still
        // standing.
        if (!c.dies)
            SpawnEnemyModule::SpawnDead(boss, true);
    }
}

} // namespace
} // namespace enemytest
