/*
 * Spawns ordinary enemies from a small table held in memory and checks how they move, ram, take
 * hits, flash, shoot and die, together with the med pack, tutorial and chicken kinds. A test
 * spawns an enemy by row id, drives it with Tick or GetDamage, and then reads its position, health
 * or skin, or the hits noted on the player in craft->Hits. Those hits and g_sounds carry over from
 * one case to the next, so the tests that compare them in a loop clear them first. Loops over
 * cases also remove the enemies that survive, so that each case runs alone.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/EffectModule.h"
#include "battle/skills/SkillBase.h"
#include "enemies/normal/ChickenizedEnemy.h"
#include "enemies/normal/MedPackEnemy.h"
#include "enemies/normal/NormalEnemy.h"
#include "enemies/normal/TutorialEnemy.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonSkin.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "support/LogCapture.h"
#include "tests/enemies/EnemyTestSupport.h"

namespace enemytest {
namespace {

// These ids have to match the rows in ROWS. WALKER and DRESSED are the last two rows there.
constexpr int WALKER = 2011, DRESSED = 2012;
constexpr int STRAIGHT = 2001, HALF_SKIN = 2002, SPIRAL = 2003, SWING = 2004, STANDING = 2005,
              BAD_MOVE = 2006, MED_PACK = 2007, TUTORIAL = 2008, CHICKEN = 2009, GUNNER = 2010;

// By the sum in the ram test, an enemy rams within BoomDistance + 1, so the value -1 leaves no
// reach and keeps ramming out of the tests that are about something else. The 199 health of row
// 2002 is odd on purpose of the halving test.
constexpr const char* ROWS = R"([
  {"ID": 2001, "MoveType": 1, "HP": 20, "ATK": 1, "SPD": 3, "Address": "Enemy/Plain", "BoomDistance": 0.3,
   "DeathEffect": 9003, "DeathSound": 5330},
  {"ID": 2002, "MoveType": 0, "HP": 199, "ATK": 1, "SPD": 0, "Address": "Enemy/Plain", "DamageSkin": true,
   "BoomDistance": -1},
  {"ID": 2003, "MoveType": 4, "HP": 20, "SPD": 3, "Address": "Enemy/Plain", "BoomDistance": -1},
  {"ID": 2004, "MoveType": 5, "HP": 20, "SPD": 3, "Address": "Enemy/Plain", "BoomDistance": -1},
  {"ID": 2005, "MoveType": 3, "HP": 20, "SPD": 3, "Address": "Enemy/Plain", "BoomDistance": -1},
  {"ID": 2006, "MoveType": 9, "HP": 20, "SPD": 3, "Address": "Enemy/Plain", "BoomDistance": -1},
  {"ID": 2007, "MoveType": 2, "HP": 5, "SPD": 5, "Address": "Enemy/MedPack", "BoomDistance": -1, "DeathBuff": 8603},
  {"ID": 2008, "MoveType": 0, "HP": 5, "Address": "Enemy/Tutorial", "BoomDistance": -1},
  {"ID": 2009, "MoveType": 1, "HP": 3, "SPD": 1, "Address": "Enemy/Chicken", "BoomDistance": -1, "DeathSound": 5331},
  {"ID": 2010, "MoveType": 1, "HP": 30, "ATK": 2, "SPD": 3, "Skill": 3001, "Distance": 6, "Address": "Enemy/Plain",
   "BoomDistance": -1},
  {"ID": 2011, "MoveType": 2, "HP": 20, "SPD": 3, "Address": "Enemy/Plain", "BoomDistance": -1},
  {"ID": 2012, "MoveType": 0, "HP": 20, "Address": "Enemy/Gunship", "DamageSkin": true, "BoomDistance": -1}
])";
// No first wait, so the gunner can shoot almost at once, and a reach of 6 that the in-range cases
// at 5 and 9 fall on either side of.
constexpr const char* SKILLS =
    R"([{"ID": 3001, "Distance": 6, "InitialCD": 0, "Duration": 500, "CoolDown": 1000}])";

// Loads the rows, one template for each kind of enemy, and the single skill. Gunship is the
// shipped template, since the flash test needs a real skeleton with its skins.
class NormalEnemyTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartWith(
            ROWS,
            {{"Enemy/Plain", EnemyTemplateText("Plain", R"({"type": "NormalEnemy"})")},
             {"Enemy/MedPack", EnemyTemplateText("MedPack", R"({"type": "MedPackEnemy"})")},
             {"Enemy/Tutorial",
              EnemyTemplateText("Tutorial", R"({"type": "TutorialEnemy", "AllowKilledID": "7117"})")},
             {"Enemy/Chicken", EnemyTemplateText("Chicken", R"({"type": "ChickenizedEnemy"})")},
             {"Enemy/Gunship", battletest::ReadSource("content/Enemy/Gunship.json")}},
            SKILLS));
    }
    // The damage and the killed flag are set apart from each other, so a test can kill with a hit
    // of 1 or empty the health without the flag.
    static DamageResult Hit(int damage, bool killed = false, ISkillCaster* caster = nullptr) {
        DamageResult hit;
        hit.SkillCaster = caster;
        hit.Damage = damage;
        hit.IsKilledAfterDamage = killed;
        return hit;
    }
};

TEST_F(NormalEnemyTest, EachMoveKindTakesItsOwnPathTowardThePlayer) {
    struct Case {
        const char* name;
        int row;
        engine::Vector3 from;
        int frames;
        engine::Vector3 to; // where it should be
        float tolerance;
    };
    // Speed 3 is 0.05 a frame. The swing advances 0.05 and sways 5/60 a frame (its first sway
    // is drawn from the fixed seed); the spiral closes in by 0.0125 a frame.
    const Case cases[] = {
        {"straight in the air flies along its nose", STRAIGHT, {10, 0, 0}, 60, {7, 0, 0}, 0.01f},
        {"no movement of its own", STANDING, {4, 2, 0}, 60, {4, 2, 0}, 0},
        {"no movement kind at all", HALF_SKIN, {4, 2, 0}, 60, {4, 2, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NormalEnemy* enemy = Spawn<NormalEnemy>(c.row, c.from);
        ASSERT_NE(enemy, nullptr);
        Tick(c.frames);
        const engine::Vector3 at = enemy->GetTransform().Position();
        EXPECT_NEAR(at.x, c.to.x, c.tolerance);
        EXPECT_NEAR(at.y, c.to.y, c.tolerance);
        SpawnEnemyModule::SpawnDead(enemy, true);
    }
}

TEST_F(NormalEnemyTest, ASpiralCirclesThePlayerAndClosesInWithinItsRadius) {
    NormalEnemy* enemy = Spawn<NormalEnemy>(SPIRAL, {4, 0, 0});
    Tick(60);
    const engine::Vector3 at = enemy->GetTransform().Position();
    // 60 frames close in by 0.75, so the distance should be 3.25.
    EXPECT_NEAR(at.Length(), 4 - 60 * 0.0125f, 0.01f);
    // Within 5 units it turns about the player: the angle has moved by about 0.05/r a frame.
    EXPECT_GT(std::fabs(std::atan2(at.y, at.x)), 0.5f);
    EXPECT_EQ(enemy->SpiralSense(), EnumArchimedeanSprialAngle::Clockwise);
}

TEST_F(NormalEnemyTest, ASwingSwaysAcrossItsPathUntilNearThenFliesStraightForGood) {
    BaseSpawnPoint* point = Point({10, 0, 0}, "swing");
    NormalEnemy* enemy = Spawn<NormalEnemy>(SWING, {10, 0, 0}, point);
    Tick(12);
    engine::Vector3 at = enemy->GetTransform().Position();
    EXPECT_NEAR(at.x, 10 - 12 * 0.05f, 0.001f) << "it advances toward the player";
    // The sway adds up to 1 unit in 12 frames. Its side is a draw, so the absolute value is
    // compared.
    EXPECT_NEAR(std::fabs(at.y), 12 * 5 / 60.0f, 0.001f) << "and sways sideways";
    EXPECT_NE(enemy->SwingDirection(), EnumSwingDirection::Undefined);
    // Within AttackDistance + 1 + speed (4 units) the swing becomes a straight flight.
    enemy->GetTransform().SetPosition({3.9f, 0, 0});
    Tick();
    EXPECT_EQ(enemy->GetEnemyInfo()->MoveMethod(), EnumMoveMethod::XAndY);
    // Back outside the 4 units: the changed move method has to stay, or the enemy would start to
    // sway again.
    enemy->GetTransform().SetPosition({8, 0, 0});
    Tick();
    EXPECT_EQ(enemy->GetEnemyInfo()->MoveMethod(), EnumMoveMethod::XAndY);
}

TEST_F(NormalEnemyTest, AMoveKindOutOfRangeIsReportedOnceAndTheEnemyStands) {
    // Set up before the spawn, so that an error logged while the enemy is being made is counted as
    // well. Three frames pass and still one error is expected.
    testsupport::ExpectErrors errors{{"move type 9"}};
    NormalEnemy* enemy = Spawn<NormalEnemy>(BAD_MOVE, {4, 2, 0});
    Tick(3);
    EXPECT_EQ(enemy->GetTransform().Position().x, 4);
    EXPECT_EQ(errors.Errors(), 1u);
}

TEST_F(NormalEnemyTest, AnEnemyThatReachesThePlayerRamsItAndDies) {
    struct Case {
        int playerHealth;
        bool killsPlayer;
    };
    // The row's attack is 1. With 5 health the player survives the ram; with 1 the same hit
    // empties it and has to carry the killed flag.
    for (const Case& c : {Case{5, false}, Case{1, true}}) {
        SCOPED_TRACE(c.playerHealth);
        // The player, the sounds and the effects are shared by both cases, so the first two are
        // reset and the effects are compared with a count taken beforehand.
        craft->Hits.clear();
        craft->PropertyInfo()->SetHealthPoint(c.playerHealth);
        g_sounds.clear();
        const size_t effectsBefore = EffectModule::LiveCount();
        // BoomDistance 0.3 + 1 from the player: exactly at the ram's reach.
        NormalEnemy* enemy = Spawn<NormalEnemy>(STRAIGHT, {1.3f, 0, 0});
        Tick();
        EXPECT_TRUE(enemy->IsDead());
        EXPECT_FALSE(IsAlive(enemy));
        // The dead enemy is switched off and not yet destroyed, which is why its pointer can still
        // be read here.
        EXPECT_FALSE(enemy->GetSceneObject()->ActiveSelf());
        ASSERT_EQ(craft->Hits.size(), 1u);
        EXPECT_EQ(craft->Hits[0].Damage, 1);
        EXPECT_EQ(craft->Hits[0].SkillCaster, static_cast<ISkillCaster*>(enemy));
        EXPECT_EQ(craft->Hits[0].IsKilledAfterDamage, c.killsPlayer);
        EXPECT_EQ(g_sounds, std::vector<int>{5330}) << "the row's death sound";
        EXPECT_EQ(EffectModule::LiveCount(), effectsBefore + 1) << "the row's death effect";
    }
}

TEST_F(NormalEnemyTest, HitsTakeHealthAndTheHitThatEmptiesItKills) {
    struct Case {
        const char* name;
        std::vector<DamageResult> hits;
        int health; // after the hits
        bool alive;
    };
    // The row has 20 health. The killed flag sets the health to 0 even for a hit of 1, which by
    // damage alone would leave 19.
    const Case cases[] = {
        {"a hit takes its damage", {Hit(5)}, 15, true},
        {"the killed flag kills at once", {Hit(1, true)}, 0, false},
        {"a hit for the rest kills even without the flag", {Hit(20)}, 0, false},
        {"a hit after death changes nothing", {Hit(20), Hit(5)}, 0, false},
        {"a hit of no damage only flashes nothing", {Hit(0)}, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No frame is run in this test, so whatever changes comes from the hits themselves.
        NormalEnemy* enemy = Spawn<NormalEnemy>(STRAIGHT, {9, 9, 0});
        for (const DamageResult& hit : c.hits)
            enemy->GetDamage(hit);
        EXPECT_EQ(enemy->GetEnemyInfo()->HealthPoint(), c.health);
        EXPECT_EQ(IsAlive(enemy), c.alive);
        // A killed enemy has already left the field, so just the survivors are removed here.
        if (c.alive)
            SpawnEnemyModule::SpawnDead(enemy, true);
    }
}

TEST_F(NormalEnemyTest, AKilledEnemyDropsTheLootOfItsPointOnce) {
    BaseSpawnPoint* point = Point({9, 9, 0}, "loot");
    point->LootProperties = {{EnumLoot::Coin, 5}};
    NormalEnemy* enemy = Spawn<NormalEnemy>(STRAIGHT, {9, 9, 0}, point);
    enemy->GetDamage(Hit(20, true));
    // The enemy is dead by now. A second payment would make the reward 10 instead of 5.
    enemy->GetDamage(Hit(20, true));
    EXPECT_EQ(GameControlModule::LevelReward().at(CurrencyDefine::Coin), 5);
}

TEST_F(NormalEnemyTest, AHitFlashesTheSkeletonWhiteForATenthOfASecond) {
    struct Case {
        const char* name;
        int damage;
        const char* after; // the skin it wears again; "" its own
    };
    // The row has 20 health: 2 damage leaves 18 and its own skin, while 10 leaves exactly half.
    // The second case proves that the damaged skin is put on after the flash and not lost under
    // it.
    const Case cases[] = {{"a small hit", 2, ""}, {"the hit that halves it", 10, "Damaged"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* enemy = Spawn<NormalEnemy>(DRESSED, {9, 9, 0});
        Tick(2); // the skeleton arrives
        ASSERT_TRUE(enemy->Skeleton() && enemy->Skeleton()->Valid());
        enemy->GetDamage(Hit(c.damage));
        // Asks the skeleton anew at each call, because the skin changes between the checks.
        auto skin = [enemy] {
            const engine::SkeletonSkin* worn = enemy->Skeleton()->GetSkeleton()->Skin();
            return worn ? worn->Name() : std::string();
        };
        // No frame has run since the hit, so the flash has to begin within GetDamage.
        EXPECT_EQ(skin(), "Flash");
        // A tenth of a second is 6 frames: after 5 the flash must still show, and after 2 more it
        // must be over.
        Tick(5);
        EXPECT_EQ(skin(), "Flash");
        Tick(2);
        EXPECT_EQ(skin(), c.after);
        EXPECT_FALSE(enemy->IsFlashing());
        SpawnEnemyModule::SpawnDead(enemy, true);
    }
}

TEST_F(NormalEnemyTest, TheDamagedSkinComesAtHalfHealthByIntegerHalving) {
    struct Case {
        int damage;
        bool damagedSkin;
    };
    // 199 / 2 is 99: 99 left counts as half, 100 does not.
    for (const Case& c : {Case{99, false}, Case{100, true}, Case{150, true}}) {
        SCOPED_TRACE(c.damage);
        NormalEnemy* enemy = Spawn<NormalEnemy>(HALF_SKIN, {9, 9, 0});
        // The health left is 100, 99 and 49 in the three cases, and the last two are at or below
        // the 99 that counts as half.
        enemy->GetDamage(Hit(c.damage));
        EXPECT_EQ(enemy->IsDamagedSkin(), c.damagedSkin);
        SpawnEnemyModule::SpawnDead(enemy, true);
    }
}

TEST_F(NormalEnemyTest, InRangeItUsesItsSkillButConfusedItOnlyChasesThePlayer) {
    struct Case {
        const char* name;
        int buff;
        float from; // the skill reaches 6 units
        bool usesSkill;
        bool moves;
        int attack;
    };
    // The row has 30 health and an attack of 2, which gives the two attack values. Confusion takes
    // the skill away in both of its cases, but the enemy moves just when the player is farther off
    // than the skill's 6 units.
    const Case cases[] = {
        {"in range it stands and shoots", 0, 5, true, false, 2},
        {"confused in range it holds its fire", 8601, 5, false, false, 30},
        {"confused with nobody near it chases the player", 8601, 9, false, true, 30},
        {"stunned it does nothing", 8602, 9, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NormalEnemy* enemy = Spawn<NormalEnemy>(GUNNER, {c.from, 0, 0});
        enemy->AddOnBuff(c.buff);
        Tick(3);
        EXPECT_EQ(enemy->Skill()->IsSkillActive(), c.usesSkill);
        // Its first frame the skill still cools and lets it step once (0.05); after that only a
        // mover keeps going.
        EXPECT_EQ(enemy->GetTransform().Position().x < c.from - 0.1f, c.moves);
        // A stunned enemy does not even pick a target; in the other cases, confused or not, it is
        // the player.
        EXPECT_EQ(enemy->Target(), c.buff == 8602 ? nullptr : craft);
        EXPECT_EQ(enemy->GetAttackValue(), c.attack) << "confused, it hits as hard as its health";
        SpawnEnemyModule::SpawnDead(enemy, true);
    }
}

TEST_F(NormalEnemyTest, OnTheGroundAWalkerLeftFarBehindComesBackAheadAndBlockersStopIt) {
    ASSERT_NO_FATAL_FAILURE(EnterGroundBattle());
    auto* blocker = engine::SceneObject::Create("Blocker");
    // The layer is what marks the box as an obstacle for walkers, so it is looked up by name and
    // set before any of them moves.
    blocker->SetLayer(engine::Physics2D::NameToLayer("MoveBlocker"));
    blocker->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 4});
    struct Case {
        const char* name;
        float from;
        float blockerX; // far away: no blocker
        float to;       // after one frame
    };
    // The player is at x 0 and the walkers come from the left, so ahead means a larger x. The box
    // is 0.4 wide: centred at -4.7 it begins at -4.9, right in front of a walker at -5, and
    // centred at -5.3 it ends at -5.1, behind it.
    const Case cases[] = {
        {"more than 16 behind, it jumps to 16 ahead of the player", -20, 100, 16},
        {"16 behind or nearer, it walks", -16.5f, 100, -16.45f},
        {"a blocker ahead stops it", -5, -4.7f, -5},
        {"a blocker behind does not", -5, -5.3f, -4.95f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One box serves all the cases. At x 100 it is too far off to matter.
        blocker->GetTransform().SetPosition({c.blockerX, -2, 0});
        NormalEnemy* enemy = Spawn<NormalEnemy>(WALKER, {c.from, -2, 0});
        Tick();
        EXPECT_NEAR(enemy->GetTransform().Position().x, c.to, 1e-4f);
        EXPECT_FLOAT_EQ(enemy->GetTransform().Position().y, -2) << "it keeps to the ground";
        SpawnEnemyModule::SpawnDead(enemy, true);
    }
}

TEST_F(NormalEnemyTest, TheAttackerIsNamedByItsSpawnPoint) {
    NormalEnemy* pointed = Spawn<NormalEnemy>(STANDING, {9, 9, 0}, Point({9, 9, 0}, "1001_w1_3"));
    NormalEnemy* loose = Spawn<NormalEnemy>(STANDING, {9, 9, 0});
    EXPECT_EQ(pointed->AttackerID(), "1001_w1_3");
    // Without a spawn point there is no id to pass on, and both the id and the wave fall back to
    // the word empty.
    EXPECT_EQ(loose->AttackerID(), "empty");
    EXPECT_EQ(loose->AttackerWave(), "empty");
    EXPECT_EQ(pointed->GetSide(), EnumSideType::Enemy);
}

TEST_F(NormalEnemyTest, AMedPackCrossesTheFieldAndGivesItsBuffWhenKilled) {
    MedPackEnemy* runner = Spawn<MedPackEnemy>(MED_PACK, {-10, 0, 0}, Point({-10, 0, 0}, "runner"));
    EXPECT_EQ(runner->Direction(), 1) << "the player is to its right";
    EXPECT_FLOAT_EQ(runner->EndPosition().x, 15);
    // Speed 5 for one second takes it from -10 to -5.
    Tick(60);
    EXPECT_NEAR(runner->GetTransform().Position().x, -5, 0.01f);
    runner->GetDamage(Hit(5, true));
    // The buff reaches the player as an ordinary hit with 0 damage, aimed at the player, and so it
    // shows up in the same list as a ram.
    ASSERT_EQ(craft->Hits.size(), 1u);
    EXPECT_EQ(craft->Hits[0].TargetBuff, 8603);
    EXPECT_EQ(craft->Hits[0].Damage, 0);
    EXPECT_EQ(craft->Hits[0].HitTarget, craft);

    // One that is not shot leaves at the far side, giving nothing.
    MedPackEnemy* other = Spawn<MedPackEnemy>(MED_PACK, {-10, 0, 0}, Point({-10, 0, 0}, "runner2"));
    // From -10 to its end at 15 are 25 units, at speed 5 that is 300 frames; two more let it be
    // removed.
    Tick(25 * 60 / 5 + 2);
    EXPECT_FALSE(IsAlive(other));
    // The one hit is still the first runner's gift.
    EXPECT_EQ(craft->Hits.size(), 1u);
}

TEST_F(NormalEnemyTest, OnlyTheNamedWeaponOfTheLegsHurtsTheTutorialEnemy) {
    // The ids given to the legs are what the enemy compares with its AllowKilledID, 7117 in the
    // template.
    TestLeg allowed("7117");
    TestLeg other("7118");
    struct Case {
        const char* name;
        ISkillCaster* caster;
        int health;
    };
    // The row has 5 health. A hit is turned away when its caster is a leg with another id; one
    // that names no caster counts.
    const Case cases[] = {
        {"the named weapon", &allowed, 4},
        {"another weapon", &other, 5},
        {"a hit with no caster", nullptr, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* enemy = Spawn<TutorialEnemy>(TUTORIAL, {9, 9, 0});
        EXPECT_EQ(enemy->AllowKilledID, "7117");
        enemy->GetDamage(Hit(1, false, c.caster));
        EXPECT_EQ(enemy->GetEnemyInfo()->HealthPoint(), c.health);
        SpawnEnemyModule::SpawnDead(enemy, true);
    }
}

TEST_F(NormalEnemyTest, AChickenStandsInForItsEnemyAndKillingItKillsTheEnemy) {
    // Spawned without a point, so that the chicken has to find its place on the field without one.
    NormalEnemy* enemy = Spawn<NormalEnemy>(STANDING, {6, 1, 0});
    ChickenizedEnemy* chicken = ChickenizedEnemy::Spawn(CHICKEN, enemy);
    ASSERT_NE(chicken, nullptr);
    EXPECT_EQ(chicken->RelatedEnemy(), enemy);
    EXPECT_FALSE(enemy->GetSceneObject()->ActiveSelf()) << "hidden where it was";
    EXPECT_NEAR(chicken->GetTransform().Position().x, 6, 1e-5f);
    EXPECT_TRUE(chicken->IsFlippedAxisX()) << "it faces as the enemy did";
    EXPECT_TRUE(IsAlive(chicken)) << "an enemy without a point puts its chicken among the reinforcements";
    g_sounds.clear();
    // Hitting the chicken with the killed flag has to end the hidden enemy too, although that
    // enemy never receives a hit of its own.
    chicken->GetDamage(Hit(3, true));
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_FALSE(IsAlive(chicken));
    EXPECT_FALSE(IsAlive(enemy));
    EXPECT_EQ(g_sounds, std::vector<int>{5331}) << "only the chicken dies on screen";
}

} // namespace
} // namespace enemytest
