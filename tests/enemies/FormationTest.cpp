/*
 * Checks how a group enemy and its members act as one: taking places, flying, losing members and
 * ramming the player. Spawning a group also creates its members, as many as the group row's HP,
 * from the row that SibingID names. From then on the group's health is the number of members left,
 * and each death also shortens its Siblings list. Tests that kill therefore copy the members first
 * and work from the copy.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "enemies/formations/GroupEnemy.h"
#include "enemies/formations/SiblingEnemy.h"
#include "support/LogCapture.h"
#include "tests/enemies/EnemyTestSupport.h"

namespace enemytest {
namespace {

constexpr int SPREADING = 2101, KEEPING = 2103, NO_MEMBERS = 2104;

// A group's HP is a head count, so 2101 has five members and 2103 three, each with the 10 health
// of row 2102. Row 2104 names 2999, which is not in the table. Whether a group scatters is set by
// Spreadable in its template, not here.
constexpr const char* ROWS = R"([
  {"ID": 2101, "MoveType": 1, "HP": 5, "SPD": 1, "Address": "Enemy/Swarm", "BoomDistance": -1, "SibingID": "2102"},
  {"ID": 2102, "MoveType": 1, "HP": 10, "SPD": 1, "Address": "Enemy/Mite", "BoomDistance": 0.2},
  {"ID": 2103, "MoveType": 1, "HP": 3, "SPD": 1, "Address": "Enemy/Flock", "BoomDistance": -1, "SibingID": "2102"},
  {"ID": 2104, "MoveType": 1, "HP": 3, "SPD": 1, "Address": "Enemy/Flock", "BoomDistance": -1, "SibingID": "2999"}
])";

class FormationTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartWith(
            ROWS, {{"Enemy/Swarm",
                    R"({"name": "Swarm", "components": [{"type": "GroupEnemy", "Spreadable": true}]})"},
                   {"Enemy/Flock", R"({"name": "Flock", "components": [{"type": "GroupEnemy"}]})"},
                   {"Enemy/Mite", EnemyTemplateText("Mite", R"({"type": "SiblingEnemy"})")}}));
    }
    // The damage equals the member's full health in row 2102, and the kill flag is set to match; a
    // change to that HP has to be made here too.
    static void Kill(SiblingEnemy* member) {
        DamageResult hit;
        hit.Damage = 10;
        hit.IsKilledAfterDamage = true;
        member->GetDamage(hit);
    }
    // Takes plain pointers out of the group's list, so indexes stay put while the list itself
    // shrinks with every death.
    static std::vector<SiblingEnemy*> Members(const GroupEnemy& group) {
        std::vector<SiblingEnemy*> members;
        for (const auto& member : group.Siblings())
            members.push_back(member.Get());
        return members;
    }
};

TEST_F(FormationTest, MembersTakeTheirPlacesOnAHalfRingAboveTheGroup) {
    GroupEnemy* group = Spawn<GroupEnemy>(SPREADING, {20, 1, 0});
    ASSERT_EQ(group->Siblings().size(), 5u);
    EXPECT_EQ(group->GetEnemyInfo()->HealthPoint(), 5);
    // SiblingSpace 0.5 and five members: a ring of 2.5 / (2 pi), every 45 degrees.
    const float radius = 2.5f / (2 * 3.14159265f);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Member 0 is at 0 degrees, to the right of the group with offset (0.398, 0); member 2 is
        // straight above; member 4 is at 180 degrees, to the left.
        const float angle = static_cast<float>(i) * 3.14159265f / 4;
        const engine::Vector3 offset = group->Siblings()[static_cast<size_t>(i)]->GroupOffset();
        EXPECT_NEAR(offset.x, radius * std::cos(angle), 1e-5f);
        EXPECT_NEAR(offset.y, radius * std::sin(angle), 1e-5f);
        const engine::Vector3 at = group->Siblings()[static_cast<size_t>(i)]->GetTransform().Position();
        EXPECT_NEAR(at.x, 20 + offset.x, 1e-5f);
        EXPECT_NEAR(at.z, 0.1f, 1e-5f) << "lower groups stand in front";
    }
    EXPECT_NEAR(radius, 0.398f, 0.001f);
    EXPECT_NE(group->GetRandomSibling(), nullptr);
}

TEST_F(FormationTest, TheGroupFliesAsOneAndItsMembersKeepTheirPlaces) {
    // Left of the player it already faces it: no turn to make first.
    GroupEnemy* group = Spawn<GroupEnemy>(SPREADING, {-10, 0, 0});
    // 60 frames are one second, so speed 1 carries the group from x -10 to x -9.
    Tick(60);
    EXPECT_NEAR(group->GetTransform().Position().x, -9, 0.01f) << "speed 1 toward the player";
    for (SiblingEnemy* member : Members(*group)) {
        const engine::Vector3 place = group->GetTransform().Position() + member->GroupOffset();
        // Compared in the plane only, since z serves the drawing depth, and with a small tolerance
        // instead of an exact match.
        EXPECT_LT(engine::Vector2::Distance(member->GetTransform().Position().XY(), place.XY()), 0.05f);
    }
}

TEST_F(FormationTest, TheFirstLossOfASpreadableGroupScattersTheOthersOnce) {
    GroupEnemy* group = Spawn<GroupEnemy>(SPREADING, {10, 0, 0});
    std::vector<SiblingEnemy*> members = Members(*group);
    Kill(members[0]);
    EXPECT_FALSE(group->IsGroupAI());
    EXPECT_EQ(group->GetEnemyInfo()->HealthPoint(), 4);
    ASSERT_EQ(group->Siblings().size(), 4u);
    std::vector<engine::Vector3> spreads;
    // Starts at 1 because member 0 is dead, so the spread of members[i] is stored at spreads[i -
    // 1]; the second loop relies on that shift.
    for (size_t i = 1; i < members.size(); ++i) {
        EXPECT_TRUE(members[i]->IsSpreading());
        spreads.push_back(members[i]->SpreadPosition());
    }
    Kill(members[1]);
    for (size_t i = 2; i < members.size(); ++i) {
        const engine::Vector3 spread = members[i]->SpreadPosition();
        // An exact comparison on purpose: the target must be the very same value, not one worked
        // out again that happens to lie close.
        EXPECT_EQ(spread.x, spreads[i - 1].x) << "later losses do not scatter again";
        EXPECT_EQ(spread.y, spreads[i - 1].y);
    }
    EXPECT_TRUE(IsAlive(group));
}

TEST_F(FormationTest, AGroupThatDoesNotSpreadHoldsFormationUntilItsLastMemberDies) {
    BaseSpawnPoint* point = Point({10, 0, 0}, "flock");
    // The loot is on the group's point, not on its members, so three deaths must still pay 3 coins
    // and not 9.
    point->LootProperties = {{EnumLoot::Coin, 3}};
    GroupEnemy* group = Spawn<GroupEnemy>(KEEPING, {10, 0, 0}, point);
    std::vector<SiblingEnemy*> members = Members(*group);
    ASSERT_EQ(members.size(), 3u);
    for (size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(i);
        // Checked before each kill, so the group is seen alive with 3, 2 and 1 members left. The
        // health after each kill is size - i - 1: 2, then 1, then 0.
        EXPECT_TRUE(IsAlive(group));
        Kill(members[i]);
        EXPECT_TRUE(group->IsGroupAI());
        EXPECT_EQ(group->GetEnemyInfo()->HealthPoint(), static_cast<int>(members.size() - i - 1));
    }
    EXPECT_FALSE(IsAlive(group)) << "reported dead with its last member";
    EXPECT_EQ(GameControlModule::LevelReward().at(CurrencyDefine::Coin), 3) << "the group's loot, once";
    Tick();
}

TEST_F(FormationTest, AGroupWithoutAMemberRowLeavesAtItsFirstFrameInsteadOfHoldingItsWave) {
    // Declared before the spawn, so it is already in place whenever the missing row is logged.
    testsupport::ExpectErrors errors{{"no member row"}};
    GroupEnemy* group = Spawn<GroupEnemy>(NO_MEMBERS, {10, 0, 0});
    EXPECT_TRUE(group->Siblings().empty());
    EXPECT_EQ(group->GetRandomSibling(), nullptr) << "aimed at, it offers no member";
    // With no members there is no last death to end the group, so its own first frame has to do
    // it.
    Tick();
    EXPECT_FALSE(IsAlive(group));
}

TEST_F(FormationTest, AMemberThatRamsThePlayerDiesAndTheHitIsTheGroups) {
    GroupEnemy* group = Spawn<GroupEnemy>(KEEPING, {3, 0, 0});
    // The first member sits right of the group: put it at the ram's reach of the player.
    SiblingEnemy* member = Members(*group)[0];
    // Moves this one member alone; the group stays at x 3 with the other two, which is why exactly
    // one hit is expected.
    member->GetTransform().SetPosition({1.1f, 0, 0});
    Tick();
    EXPECT_TRUE(member->IsDead());
    EXPECT_EQ(group->Siblings().size(), 2u);
    ASSERT_EQ(craft->Hits.size(), 1u);
    EXPECT_EQ(craft->Hits[0].Damage, 1);
    // The cast gives both pointers the caster type before they are compared. The group, not the
    // member that rammed, has to be named as the source.
    EXPECT_EQ(craft->Hits[0].SkillCaster, static_cast<ISkillCaster*>(group));
    Tick(2);
}

} // namespace
} // namespace enemytest
