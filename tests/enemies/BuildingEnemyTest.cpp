/*
 * Damages a building and checks its sounds, its messages, the child objects it shows and the
 * moment it leaves the field. GetDamage drives everything: by the time it returns, the sounds are
 * in g_sounds, the messages are counted in _heard and the looks have changed, so the first test
 * runs no frame at all. The second test runs frames, because leaving depends on time. Both records
 * outlive a single building and are reset for each case.
 */
#include <vector>

#include <gtest/gtest.h>

#include "battle/control/BattleMessages.h"
#include "enemies/building/BuildingEnemy.h"
#include "enemies/building/DestructableBuilding.h"
#include "tests/enemies/EnemyTestSupport.h"

namespace enemytest {
namespace {

constexpr int BUILDING = 2201;

// Both components sit on the root, and the looks are its children, found by name. The later looks
// start inactive, so seeing one active proves that the building switched it on.
constexpr const char* BUILDING_TEMPLATE = R"({"name": "Depot",
  "components": [{"type": "BuildingEnemy"}, {"type": "DestructableBuilding"}],
  "children": [
    {"name": "Perfect"}, {"name": "UnderAttack", "active": false}, {"name": "Falling", "active": false},
    {"name": "Smoke", "active": false},
    {"name": "HitCollider", "layer": 10, "components": [{"type": "BoxCollider2D", "size": [2, 3], "isTrigger": true}]}]})";

struct BuildingListener {
    int attacks = 0;
    int destroyed = 0;
    void OnAttack(PlayerAttackBuildingMessage*) { ++attacks; }
    void OnDestroy(BuildingDestroyMessage*) { ++destroyed; }
};

class BuildingEnemyTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartWith(R"([{"ID": 2201, "HP": 100, "Address": "Enemy/Depot"}])",
                                          {{"Enemy/Depot", BUILDING_TEMPLATE}}));
        GameControlModule::AddMsgListener<PlayerAttackBuildingMessage>(&_heard, &BuildingListener::OnAttack);
        GameControlModule::AddMsgListener<BuildingDestroyMessage>(&_heard, &BuildingListener::OnDestroy);
    }
    void TearDown() override {
        GameControlModule::RemoveMsgListener<PlayerAttackBuildingMessage>(&_heard,
                                                                          &BuildingListener::OnAttack);
        GameControlModule::RemoveMsgListener<BuildingDestroyMessage>(&_heard, &BuildingListener::OnDestroy);
        EnemyTest::TearDown();
    }
    // Reads the child's own active flag. The name must exist in the template, since the result of
    // Find is used unchecked.
    static bool Shown(const BuildingEnemy& building, const char* look) {
        return building.GetSceneObject()->Find(look)->ActiveSelf();
    }
    BuildingListener _heard;
};

TEST_F(BuildingEnemyTest, HitsSoundTellAndChangeTheLooks) {
    struct Case {
        const char* name;
        std::vector<int> damages;
        std::vector<int> sounds;
        int attacks;
        DestructableBuildingState state;
    };
    // Half is inclusive: 50 of 100 left already counts as damaged. In the last case 60 leaves 40
    // and gives 5028 and 5021; 40 leaves 0 and gives 5028 and 5156, with no second 5021 because
    // the damaged look was already on; the 30 then adds nothing, so attacks stays at 2.
    const Case cases[] = {
        {"a hit of no damage only sounds", {0}, {5028}, 0, DestructableBuildingState::Perfect},
        {"a small hit", {10}, {5028}, 1, DestructableBuildingState::Perfect},
        {"half the health shows the damage", {50}, {5028, 5021}, 1, DestructableBuildingState::UnderAttack},
        {"one hit for everything damages, then collapses",
         {100},
         {5028, 5021, 5156},
         1,
         DestructableBuildingState::Falling},
        {"hits during the collapse are ignored",
         {60, 40, 30},
         {5028, 5021, 5028, 5156},
         2,
         DestructableBuildingState::Falling},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_sounds.clear();
        // Assigning resets the counters in place; the listener's address stays the same, so its
        // registration still holds.
        _heard = {};
        BuildingEnemy* building = Spawn<BuildingEnemy>(BUILDING, {5, -2, 0});
        for (int damage : c.damages) {
            DamageResult hit;
            hit.Damage = damage;
            building->GetDamage(hit);
        }
        EXPECT_EQ(g_sounds, c.sounds);
        EXPECT_EQ(_heard.attacks, c.attacks);
        EXPECT_EQ(building->Looks()->CurrentState(), c.state);
        const bool falling = c.state == DestructableBuildingState::Falling;
        EXPECT_EQ(Shown(*building, "Falling"), falling);
        // Smoke belongs to the damaged look alone: it has to go off again once the collapse
        // begins.
        EXPECT_EQ(Shown(*building, "Smoke"), c.state == DestructableBuildingState::UnderAttack);
        EXPECT_EQ(Shown(*building, "HitCollider"), !falling) << "a collapsing building cannot be hit";
        // The destroy message comes with the start of the collapse, not when the building leaves.
        EXPECT_EQ(_heard.destroyed, falling ? 1 : 0);
    }
}

TEST_F(BuildingEnemyTest, ACollapsedBuildingLeavesTheFieldTwoSecondsLater) {
    BuildingEnemy* building = Spawn<BuildingEnemy>(BUILDING, {5, -2, 0});
    DamageResult hit;
    hit.Damage = 100;
    building->GetDamage(hit);
    // At 60 frames a second, two seconds are 120 frames: 110 is clearly before the end and 122
    // just past it, which leaves a little room for rounding.
    Tick(110);
    EXPECT_TRUE(IsAlive(building));
    EXPECT_TRUE(building->GetSceneObject()->ActiveSelf());
    Tick(12);
    EXPECT_FALSE(IsAlive(building));
    EXPECT_FALSE(building->GetSceneObject()->ActiveSelf());
}

} // namespace
} // namespace enemytest
