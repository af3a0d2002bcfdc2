/*
 * Checks the rotation SkillAim gives a projectile, which depends on the kind of caster, the target
 * type and whether the battle is on the ground or in the air. The fixture supplies one caster with
 * one turned muzzle; a test sets the caster's kind and places the enemies or the player before it
 * asks for a rotation. Rotations are compared as headings, that is as unit vectors in the view
 * plane. A false result means that no aim was found.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "battle/skills/SkillAim.h"
#include "support/LogCapture.h"
#include "tests/battle/skills/SkillTestSupport.h"

namespace skilltest {
namespace {

// The caster and its muzzle stand at the origin, so the heading towards a role is simply its
// position divided by its distance. The bullet's range of 6 decides which enemies count.
class SkillAimTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        Bullets(R"([{"ID": 40001, "AssetAddress": "Bullet/Shot", "Range": 6}])");
        bullet = BulletConfig::GetDataByKey(40001);
        caster = MakeRole("caster", {0, 0, 0});
        muzzle = AddMuzzle(caster, {0, 0, 0}, 30);
        // The pool is handed over by address while still empty; the roles a test adds to it later
        // are seen by the aiming code.
        AliveEnemyList::SetPools(&enemies, nullptr);
    }
    // The way the rotation points, as a unit vector in the view plane.
    static engine::Vector2 Heading(engine::Quaternion rotation) {
        // An unturned rotation points along +x, so turning that axis gives the heading.
        return (rotation * engine::Vector3{1, 0, 0}).XY();
    }
    bool Aim(EnumTargetType type, EnumBattleType battle, engine::Quaternion& rotation) {
        return SkillAim::ProjectileRotation(caster, type, battle, *bullet, *muzzle, rotation);
    }

    const BulletTemplate* bullet = nullptr;
    TestRole* caster = nullptr;
    engine::Transform* muzzle = nullptr;
    AliveEnemyList::Pool enemies;
};

// Headings come out of trigonometry, so they are compared with a small tolerance and not for
// equality.
void ExpectHeading(engine::Vector2 actual, engine::Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// The heading at 30 degrees, about (0.866, 0.5). The angle must stay the one SetUp gives the
// muzzle.
const engine::Vector2 MUZZLE_HEADING{std::cos(30 * 3.14159265f / 180), std::sin(30 * 3.14159265f / 180)};

TEST_F(SkillAimTest, ThePlayerAimsAtTheNearestEnemyInRangeElseAlongItsMuzzle) {
    caster->Kind = EnumCasterKind::Player;
    engine::Quaternion rotation;
    ASSERT_TRUE(Aim(EnumTargetType::Bullet, EnumBattleType::Air, rotation));
    ExpectHeading(Heading(rotation), MUZZLE_HEADING, "no enemy alive");

    // Both are within the range of 6, at 5.5 and at 5. The farther one comes first in the pool, so
    // taking simply the first would fail; the nearer gives (3/5, 4/5).
    enemies.push_back(MakeRole("far", {0, 5.5f, 0}));
    enemies.push_back(MakeRole("near", {3, 4, 0}));
    ASSERT_TRUE(Aim(EnumTargetType::Bullet, EnumBattleType::Air, rotation));
    ExpectHeading(Heading(rotation), {0.6f, 0.8f}, "the nearer of two");

    // Drops the near one and adds one at distance 7, beyond the range. What remains is the enemy
    // straight above, hence (0, 1).
    enemies.erase(enemies.begin() + 1);
    enemies.push_back(MakeRole("out of range", {-7, 0, 0}));
    ASSERT_TRUE(Aim(EnumTargetType::Bullet, EnumBattleType::Ground, rotation));
    ExpectHeading(Heading(rotation), {0, 1}, "the one in range");
}

// The caster keeps the kind it was made with. An enemy and a player both stand ready as targets,
// so the muzzle's heading shows that neither was aimed at.
TEST_F(SkillAimTest, OtherCastersShootAlongTheirMuzzle) {
    enemies.push_back(MakeRole("enemy", {3, 4, 0}));
    TestRole* player = MakeRole("player", {-4, 0, 0});
    SetPlayer(player);
    engine::Quaternion rotation;
    for (EnumBattleType battle : {EnumBattleType::Air, EnumBattleType::Ground}) {
        ASSERT_TRUE(Aim(EnumTargetType::BulletToFace, battle, rotation));
        ExpectHeading(Heading(rotation), MUZZLE_HEADING, "a leg or a group");
        ASSERT_TRUE(SkillAim::ProjectileRotation(nullptr, EnumTargetType::Bullet, battle, *bullet, *muzzle,
                                                 rotation));
        ExpectHeading(Heading(rotation), MUZZLE_HEADING, "no caster");
    }
}

// On the ground the target type decides: Bullet follows the muzzle, BulletToFace goes to the
// player, who stands to the left at (-4, 0).
TEST_F(SkillAimTest, OnTheGroundEnemiesShootAlongTheMuzzleOrAtThePlayer) {
    SetPlayer(MakeRole("player", {-4, 0, 0}));
    for (EnumCasterKind kind : {EnumCasterKind::NormalEnemy, EnumCasterKind::Boss}) {
        caster->Kind = kind;
        engine::Quaternion rotation;
        ASSERT_TRUE(Aim(EnumTargetType::Bullet, EnumBattleType::Ground, rotation));
        ExpectHeading(Heading(rotation), MUZZLE_HEADING, "along the muzzle");
        ASSERT_TRUE(Aim(EnumTargetType::BulletToFace, EnumBattleType::Ground, rotation));
        ExpectHeading(Heading(rotation), {-1, 0}, "at the player");
    }
}

TEST_F(SkillAimTest, InTheAirEnemiesAimAtATangentOfTheCircleAroundThePlayer) {
    caster->Kind = EnumCasterKind::NormalEnemy;
    TestRole* player = MakeRole("player", {0, 0, 0});
    SetPlayer(player);
    // The muzzle sits at the caster's own position and moves with it, so the shot starts at (2,
    // 0).
    caster->GetTransform().SetLocalPosition({2, 0, 0});
    engine::Vector2 first, other;
    ASSERT_TRUE(SkillAim::TangentPoint({0, 0}, SkillAim::AIR_AIM_RADIUS, {2, 0}, false, first));
    ASSERT_TRUE(SkillAim::TangentPoint({0, 0}, SkillAim::AIR_AIM_RADIUS, {2, 0}, true, other));
    EXPECT_NEAR(first.Length(), SkillAim::AIR_AIM_RADIUS, 1e-5f);
    // The radius to the point of touch is at right angles to the tangent, so the dot product is
    // zero. The player is on the x axis with the caster, which makes the two points mirror images
    // in y.
    EXPECT_NEAR(engine::Vector2::Dot(first, first - engine::Vector2{2, 0}), 0, 1e-5f) << "a tangent";
    EXPECT_LT(first.y, 0);
    EXPECT_NEAR(other.y, -first.y, 1e-5f);
    const engine::Vector2 toFirst = SkillAim::Direction({2, 0}, first);
    const engine::Vector2 toOther = SkillAim::Direction({2, 0}, other);

    // Fires the given number of shots and counts those along the second tangent. A shot along
    // neither fails the test.
    auto countOther = [&](int shots) {
        int others = 0;
        for (int i = 0; i < shots; ++i) {
            engine::Quaternion rotation;
            EXPECT_TRUE(Aim(EnumTargetType::Bullet, EnumBattleType::Air, rotation));
            const engine::Vector2 heading = Heading(rotation);
            const bool isOther = engine::Vector2::Distance(heading, toOther) < 1e-4f;
            EXPECT_TRUE(isOther || engine::Vector2::Distance(heading, toFirst) < 1e-4f);
            others += isOther;
        }
        return others;
    };
    const int others = countOther(1000);
    // For 1000 shots at 4 in 10 the mean is 400 and the standard deviation about 15.5. The bounds
    // lie 70 away, some 4.5 deviations, so chance alone hardly ever breaks them.
    EXPECT_GT(others, 330) << "4 in 10";
    EXPECT_LT(others, 470) << "4 in 10";

    SkillHooks hooks;
    hooks.IsStoryRunning = [] { return true; };
    SkillHooks::Install(hooks);
    // By chance alone, 100 shots without the second tangent would be 0.6 to the power of 100, so a
    // count of 0 shows that no draw decides here.
    EXPECT_EQ(countOther(100), 0) << "a story scene always takes the first tangent";
}

// No tangent can be drawn from inside a circle. The distance 1.27 has to stay within
// AIR_AIM_RADIUS, just as the 2 of the test before has to stay outside it.
TEST_F(SkillAimTest, InTheAirAMuzzleInsideTheCircleKeepsTheProjectilesRotation) {
    caster->Kind = EnumCasterKind::Boss;
    SetPlayer(MakeRole("player", {0, 0, 0}));
    caster->GetTransform().SetLocalPosition({1.27f, 0, 0});
    testsupport::LogCapture log;
    engine::Quaternion rotation;
    EXPECT_FALSE(Aim(EnumTargetType::BulletToFace, EnumBattleType::Air, rotation));
    EXPECT_TRUE(log.Has("Given point is inside or on the circle."));
}

TEST_F(SkillAimTest, DirectionsTooShortCountAsNone) {
    // The points are about a millionth apart; dividing by such a length would turn rounding noise
    // into a heading, so the result is the zero vector.
    EXPECT_EQ(SkillAim::Direction({1, 1}, {1, 1.000001f}), (engine::Vector2{}));
    const engine::Vector2 unit = SkillAim::Direction({1, 1}, {1, 4});
    EXPECT_FLOAT_EQ(unit.y, 1);
    // Angles are in degrees and signed: straight down is -90, not 270.
    EXPECT_FLOAT_EQ(SkillAim::AngleOf({0, -2}), -90);
}

} // namespace
} // namespace skilltest
