/*
 * Checks how skills choose their targets among the living enemies. Each test puts roles into two
 * pools that SetUp has registered with AliveEnemyList, then asks that list or SkillTargetHelper
 * and compares the names that come back. Enemies with a special shape stand in a pool themselves
 * but can hand over other roles as the actual targets. The player is in neither pool and is found
 * through the player module instead.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/skills/ISkillTarget.h"
#include "battle/skills/SkillTargetHelper.h"
#include "tests/battle/skills/SkillTestSupport.h"

namespace skilltest {
namespace {

// An enemy that is not a plain target: a group standing for a member, a building, or a boss
// aimed at through its parts.
class ShapedEnemy : public TestRole, public ISkillTarget {
public:
    EnumSkillTargetKind Shape = EnumSkillTargetKind::Single;
    std::vector<BaseRole*> Parts; // a group's member first, a boss's parts in order
    EnumSkillTargetKind SkillTargetKind() const override { return Shape; }
    // The first part rather than a drawn one, so a test knows which member a group yields. Without
    // parts the answer is null.
    BaseRole* GetRandomSibling() override { return Parts.empty() ? nullptr : Parts.front(); }
    void AppendTargetParts(std::vector<BaseRole*>& parts) override {
        parts.insert(parts.end(), Parts.begin(), Parts.end());
    }
};

class SkillTargetTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        // The pools are registered by address while still empty, so enemies a test adds later are
        // found without another call. The base fixture's TearDown unregisters them while they
        // still exist.
        AliveEnemyList::SetPools(&standard, &backUp);
    }
    TestRole* Enemy(AliveEnemyList::Pool& pool, const std::string& name, engine::Vector3 position) {
        TestRole* enemy = MakeRole(name, position, EnumSideType::Enemy);
        pool.push_back(enemy);
        return enemy;
    }
    // Unlike Enemy, this sets no side, stats, position or hit collider, so a test that depends on
    // distance must place the enemy itself.
    ShapedEnemy* Shaped(AliveEnemyList::Pool& pool, const std::string& name, EnumSkillTargetKind shape) {
        engine::SceneObject* root = engine::SceneObject::Create(name);
        auto* enemy = root->AddComponent<ShapedEnemy>();
        enemy->Name = name;
        enemy->Shape = shape;
        pool.push_back(enemy);
        return enemy;
    }
    static std::vector<std::string> Names(const std::vector<BaseRole*>& roles) {
        std::vector<std::string> names;
        for (BaseRole* role : roles)
            names.push_back(role ? static_cast<TestRole*>(role)->Name : "null");
        return names;
    }
    std::vector<std::string> Alive() {
        std::vector<BaseRole*> enemies;
        AliveEnemyList::GetAliveEnemies(enemies);
        return Names(enemies);
    }
    static std::string NameOf(BaseRole* role) { return role ? static_cast<TestRole*>(role)->Name : "none"; }

    AliveEnemyList::Pool standard, backUp;
};

TEST_F(SkillTargetTest, TheLivingListLeavesOutTheGoneAndTheHiddenAndOpensCompoundBosses) {
    Enemy(standard, "a", {1, 0, 0});
    TestRole* gone = Enemy(standard, "gone", {2, 0, 0});
    TestRole* hidden = Enemy(standard, "hidden", {3, 0, 0});
    hidden->Buffs().Types = {EnumBuffType::Invisible};
    hidden->Buffs().FirstInvisibleHides = false; // near the player, yet still left out
    TestRole* revealed = Enemy(backUp, "revealed", {4, 0, 0});
    revealed->Buffs().Types = {EnumBuffType::Invisible, EnumBuffType::AntiInvisible};
    ShapedEnemy* twin = Shaped(backUp, "twin", EnumSkillTargetKind::Compound);
    // Body and head are in no pool, so they can reach the result only as parts of the boss.
    twin->Parts = {MakeRole("body", {5, 0, 0}), MakeRole("head", {5, 1, 0})};
    Enemy(backUp, "b", {6, 0, 0});
    // The pool keeps its pointer to the destroyed role, so the list has to pass over an entry
    // whose object is gone.
    engine::SceneObject::DestroyImmediate(gone->GetSceneObject());

    // Parts follow the plain enemies of both pools, which is why body comes after b although the
    // boss was added before it. The boss itself is not listed.
    EXPECT_EQ(Alive(), (std::vector<std::string>{"a", "revealed", "b", "body", "head"}));
    AliveEnemyList::ClearPools();
    EXPECT_TRUE(Alive().empty()) << "no level, no enemies";
}

TEST_F(SkillTargetTest, ClosestTargetIsTheNearestLivingEnemyInRange) {
    TestRole* near = Enemy(standard, "near", {3, 0, 0});
    Enemy(standard, "tie", {0, 3, 0});
    Enemy(backUp, "far", {9, 0, 0});
    // About 141 from the origin, so the enemy-side case with its limit of 1 shows that the
    // distance limit does not apply to the player.
    TestRole* player = MakeRole("player", {100, 100, 0}, EnumSideType::Player);
    SetPlayer(player);
    struct Case {
        const char* name;
        EnumSideType side;
        float maxDistance;
        const BaseRole* exception;
        const char* expected;
    };
    // A limit of 3 still finds an enemy exactly 3 away, so the range includes its edge.
    const Case cases[] = {
        {"the nearest", EnumSideType::Player, 10, nullptr, "near"},
        {"the first of equals", EnumSideType::Player, 3, nullptr, "near"},
        {"not the exception", EnumSideType::Player, 3.5f, near, "tie"},
        {"out of range", EnumSideType::Player, 1.5f, nullptr, "none"},
        {"the enemy side asks for the player", EnumSideType::Enemy, 1, nullptr, "player"},
    };
    for (const Case& c : cases) {
        BaseRole* found = SkillTargetHelper::GetClosestTarget(c.side, {0, 0, 0}, c.maxDistance, c.exception);
        EXPECT_EQ(NameOf(found), c.expected) << c.name;
    }
    // It is 1 away in x and y but more than 40 with z, against a limit of 2.
    Enemy(backUp, "deep", {1, 0, -40});
    EXPECT_EQ(NameOf(SkillTargetHelper::GetClosestTarget(EnumSideType::Player, {0, 0, 0}, 2, nullptr)),
              "deep")
        << "depth does not count";
}

TEST_F(SkillTargetTest, ClosestTargetWithNoneAliveOrAGroupWinning) {
    EXPECT_EQ(SkillTargetHelper::GetClosestTarget(EnumSideType::Player, {0, 0, 0}, 100, nullptr), nullptr);
    ShapedEnemy* group = Shaped(standard, "group", EnumSkillTargetKind::Group);
    group->GetTransform().SetLocalPosition({1, 0, 0});
    // The group wins by its own place, 1 against 2 for the other enemy, and is then swapped for
    // its member, although that one is 8 away.
    group->Parts = {MakeRole("member", {8, 0, 0})};
    Enemy(standard, "other", {2, 0, 0});
    EXPECT_EQ(NameOf(SkillTargetHelper::GetClosestTarget(EnumSideType::Player, {0, 0, 0}, 100, nullptr)),
              "member");
    EXPECT_EQ(SkillTargetHelper::GetClosestTarget(EnumSideType::Enemy, {0, 0, 0}, 100, nullptr), nullptr)
        << "no player entity";
}

TEST_F(SkillTargetTest, RandomTargetsNeverDrawBuildings) {
    Enemy(standard, "a", {1, 0, 0});
    Shaped(standard, "building", EnumSkillTargetKind::Building);
    Enemy(backUp, "b", {2, 0, 0});
    std::vector<BaseRole*> targets;
    for (int draw = 0; draw < 20; ++draw) {
        // Three are asked for and two qualify, so both come back without repeats. The vector is
        // reused, so each call must replace the previous result.
        SkillTargetHelper::GetRandomTargets(3, targets);
        std::vector<std::string> names = Names(targets);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"a", "b"})) << draw;
    }
    std::set<std::string> singles;
    for (int draw = 0; draw < 40; ++draw) {
        SkillTargetHelper::GetRandomTargets(1, targets);
        ASSERT_LE(targets.size(), 1u);
        singles.insert(targets.empty() ? "none" : NameOf(targets[0]));
    }
    EXPECT_TRUE(singles.contains("a") && singles.contains("b")) << "either may be drawn";
    // The vector can still hold the last draw, so this also shows that a count of 0 empties it.
    SkillTargetHelper::GetRandomTargets(0, targets);
    EXPECT_TRUE(targets.empty());
}

TEST_F(SkillTargetTest, RandomTargetsTakeAGroupsMember) {
    ShapedEnemy* group = Shaped(standard, "group", EnumSkillTargetKind::Group);
    group->Parts = {MakeRole("member", {8, 0, 0})};
    std::vector<BaseRole*> targets;
    SkillTargetHelper::GetRandomTargets(2, targets);
    EXPECT_EQ(Names(targets), std::vector<std::string>{"member"});
}

} // namespace
} // namespace skilltest
