/*
 * Checks single buff kinds at their limits: exact hit frames, distance thresholds, owners a buff
 * must leave alone, and a pooled effect that changes hands. Tests build roles with MakeRole or
 * MakePlayer, apply rows of ROWS by ID through AddOnBuff, and move time on with Frames where time
 * matters. Results are read from the role itself or from the global recorders that the world hooks
 * fill. The fixture loads ROWS anew before each test. Checks placed straight after AddOnBuff, with
 * no frame between, require the change to happen on application.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "battle/buffs/BuffBase.h"
#include "battle/buffs/EnhanceDamageBuff.h"
#include "battle/buffs/InvisibleBuff.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "support/LogCapture.h"
#include "tests/battle/buffs/BuffTestSupport.h"

using namespace bufftest;

namespace {

// Duration is in milliseconds and the frame counts below take 60 frames to a second, so 1000 lasts
// 60 frames. Each kind reads its Param strings in its own way: 8502 hits every 500 ms for 3, while
// 8505 takes a list of enemy IDs, a bone and a gap.
constexpr const char* ROWS = R"([
  {"ID": 8501, "BuffType": 1, "Duration": 1000, "Param1": "1", "Param2": "0", "Param3": "-0.5"},
  {"ID": 8502, "BuffType": 8, "Duration": 2000, "Param1": "500", "Param2": "3"},
  {"ID": 8503, "BuffType": 6, "Duration": 60000, "Param1": "5"},
  {"ID": 8504, "BuffType": 18, "Duration": 1000, "Param1": "3"},
  {"ID": 8505, "BuffType": 15, "Duration": 3000, "Param1": "3001,3002,3003", "Param2": "b1", "Param3": "1000"},
  {"ID": 8506, "BuffType": 3, "Duration": 5000},
  {"ID": 8507, "BuffType": 10, "Duration": 2000, "Effect": 9001},
  {"ID": 8508, "BuffType": 10, "Duration": 5000, "Effect": 9007},
  {"ID": 8509, "BuffType": 12, "Duration": 5000, "Param1": "2", "Param2": "4"},
  {"ID": 8510, "BuffType": 11, "Duration": 5000, "Param1": "3101", "Param2": "3102"},
  {"ID": 8511, "BuffType": 14, "Duration": 5000},
  {"ID": 8512, "BuffType": 7, "Duration": 5000},
  {"ID": 8513, "BuffType": 9, "Duration": 5000, "Param1": "6"}
])";

class BuffEdgeTest : public BuffTest {
protected:
    // A fatal assertion inside StartWith returns only from StartWith; the macro makes SetUp return
    // as well. gtest then skips the test body but still runs TearDown.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartWith(ROWS)); }
};

// Param3 of -0.5 takes half of the base speed: 2 * (1 - 0.5) = 1. The boss holds the same buff for
// the same time, yet its speed stays at 2.
TEST_F(BuffEdgeTest, ASpeedBuffSlowsARoleWhileItLastsButNeverABoss) {
    struct Case {
        EnumBuffTargetKind kind;
        float during;
    };
    for (const Case& c : {Case{EnumBuffTargetKind::NormalEnemy, 1}, Case{EnumBuffTargetKind::Boss, 2}}) {
        TestRole& role = *MakeRole(c.kind, 10, 2);
        role.AddOnBuff(8501);
        EXPECT_FLOAT_EQ(role.Info().RealMoveSpeed(), c.during);
        Frames(60);
        EXPECT_EQ(role.Buffs().Count(), 0u);
        EXPECT_FLOAT_EQ(role.Info().RealMoveSpeed(), 2);
    }
}

// A period of 500 ms is 30 frames, so 7 health falls to 4, 1 and -2 at frames 30, 60 and 90. Only
// the third hit carries IsKilledAfterDamage.
TEST_F(BuffEdgeTest, DamageOverTimeHitsEveryPeriodWithoutACasterAndPredictsTheKill) {
    TestRole& role = *MakeRole(EnumBuffTargetKind::NormalEnemy, 7);
    role.AddOnBuff(8502);
    const int hitFrames[] = {30, 60, 90};
    const int healthAfter[] = {4, 1, -2};
    int frame = 0;
    for (int i = 0; i < 3; ++i) {
        // Stops one frame short of the next hit, so that a hit coming early is caught as well as
        // one coming late. For the second hit this is 60 - 1 - 30 = 29 frames.
        Frames(hitFrames[i] - 1 - frame);
        EXPECT_EQ(role.Hits.size(), static_cast<size_t>(i)) << hitFrames[i];
        Frames(1);
        frame = hitFrames[i];
        // Fatal, because the lines after it index Hits[i].
        ASSERT_EQ(role.Hits.size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(role.Hits[i].SkillCaster, nullptr);
        EXPECT_EQ(role.Info().HealthPoint(), healthAfter[i]);
        EXPECT_EQ(role.Hits[i].IsKilledAfterDamage, i == 2);
    }
    // The holder is dead: no more hits while the buff runs out.
    Frames(60);
    // The buff lasts 2000 ms, or 120 frames, so a fourth hit would have been due inside these last
    // 60 frames. TearDownOnDeath is off here, so the container is still ticked after the death and
    // the buff itself has to hold back.
    EXPECT_EQ(role.Hits.size(), 3u);
}

TEST_F(BuffEdgeTest, AnInvisibleEnemyShowsItselfNearThePlayerAndIsOpaqueAgainAtTheEnd) {
    MakePlayer({0, 0, 0});
    TestRole& enemy = *MakeRole(EnumBuffTargetKind::NormalEnemy, 10, 2, {6, 0, 0});
    enemy.AddOnBuff(8503);
    EXPECT_FALSE(enemy.IsAttackable());
    EXPECT_FLOAT_EQ(enemy.Alpha, 0.5f);
    struct Step {
        float x;
        bool attackable;
        float alpha;
    };
    // Param1 of 5 is the distance to the player at which the enemy shows itself, and the bound is
    // strict: at 4 it is seen, at exactly 5 it stays faded. The steps go in and out of range so
    // that both changes are seen more than once.
    for (const Step& s : {Step{4, true, 1}, Step{6, false, 0.5f}, Step{5, false, 0.5f}, Step{3, true, 1}}) {
        enemy.GetTransform().SetPosition({s.x, 0, 0});
        Frames(1);
        EXPECT_EQ(enemy.IsAttackable(), s.attackable) << s.x;
        EXPECT_FLOAT_EQ(enemy.Alpha, s.alpha) << s.x;
    }
    // Faded when it ends, the enemy is made opaque again.
    enemy.GetTransform().SetPosition({9, 0, 0});
    Frames(1);
    ASSERT_FLOAT_EQ(enemy.Alpha, 0.5f);
    enemy.Buffs().RemoveBuffByType(EnumBuffType::Invisible);
    // No frame runs after the removal, so the buff's own end has to restore the alpha.
    EXPECT_FLOAT_EQ(enemy.Alpha, 1);
    EXPECT_TRUE(enemy.IsAttackable());
    // Other owners are not affected at all.
    TestRole& boss = *MakeRole(EnumBuffTargetKind::Boss, 10, 2, {9, 0, 0});
    boss.AddOnBuff(8503);
    Frames(1);
    EXPECT_TRUE(boss.IsAttackable());
    // Counting the calls is stricter than reading Alpha, since a fade that was undone at once
    // would leave Alpha at 1 too.
    EXPECT_EQ(boss.AlphaChanges, 0);
}

// The enemy stands 9 from the player, beyond the 5 of row 8503, so only the second buff can be
// what makes it attackable.
TEST_F(BuffEdgeTest, AntiInvisibleKeepsAnInvisibleEnemyAttackable) {
    MakePlayer();
    TestRole& enemy = *MakeRole(EnumBuffTargetKind::NormalEnemy, 10, 2, {9, 0, 0});
    enemy.AddOnBuff(8503);
    enemy.AddOnBuff(8512);
    Frames(1);
    EXPECT_TRUE(enemy.IsAttackable());
    EXPECT_FLOAT_EQ(enemy.Alpha, 1);
}

// MakePlayer gives a health limit of 5, so 4 + 3 is cut to 5. The hook must be told the health
// reached, not the amount asked for, and told once.
TEST_F(BuffEdgeTest, RecoveryOnThePlayerHealsToItsLimitAndTellsThePlayersHealth) {
    TestRole& thePlayer = *MakePlayer();
    thePlayer.Info().SetHealthPoint(4);
    thePlayer.AddOnBuff(8504);
    EXPECT_EQ(thePlayer.Info().HealthPoint(), 5);
    EXPECT_EQ(g_healed, (std::vector<int>{5}));
}

// The gap of 1000 ms is 60 frames. Counted from the application, the spawns come at frames 1, 60
// and 120: the first does not wait for a gap, and the second is due one gap after the application
// rather than after the first spawn.
TEST_F(BuffEdgeTest, ABatchSpawnerSpawnsOneEnemyPerGapFromTheFirstUpdate) {
    TestRole& owner = *MakeRole(EnumBuffTargetKind::NormalEnemy, 10, 2, {3, 1, 0});
    owner.AddOnBuff(8505);
    EXPECT_TRUE(g_spawns.empty());
    const struct {
        int frames;
        size_t spawned;
    } steps[] = {{1, 1}, {58, 1}, {1, 2}, {59, 2}, {1, 3}, {120, 3}};
    // The last step of 120 frames runs past the buff's end at frame 180, which shows that the list
    // is not started again after its third ID.
    for (const auto& step : steps) {
        Frames(step.frames);
        EXPECT_EQ(g_spawns.size(), step.spawned);
    }
    const int expected[] = {3001, 3002, 3003};
    for (size_t i = 0; i < g_spawns.size(); ++i) {
        EXPECT_EQ(g_spawns[i].enemyID, expected[i]);
        EXPECT_TRUE(g_spawns[i].underBattleLayer);
        // At the follower of its one bone, which stands at the owner without a skeleton.
        EXPECT_FLOAT_EQ(g_spawns[i].position.x, 3);
    }
}

// Four applications give three hits, because the first one only puts the buff on. Each later one
// adds 2 to the damage, so 20 - (2 + 4 + 6) leaves 8.
TEST_F(BuffEdgeTest, EscalatingDamageHurtsMoreOnEachApplication) {
    TestRole& role = *MakeRole(EnumBuffTargetKind::NormalEnemy, 20);
    for (int i = 0; i < 4; ++i)
        role.AddOnBuff(8506);
    ASSERT_EQ(role.Hits.size(), 3u);
    EXPECT_EQ(role.Hits[0].Damage, 2);
    EXPECT_EQ(role.Hits[1].Damage, 4);
    EXPECT_EQ(role.Hits[2].Damage, 6);
    EXPECT_EQ(role.Info().HealthPoint(), 8);
    // A dead holder takes nothing more.
    role.Info().SetHealthPoint(0);
    // Health was set directly, not through GetDamage, so the death itself added no entry to Hits.
    role.AddOnBuff(8506);
    EXPECT_EQ(role.Hits.size(), 3u);
}

// Both effect rows use the same asset address, so the object parked by the first showing is the
// one taken for the second. A handle left over from the first showing must then have no power over
// it.
TEST_F(BuffEdgeTest, AnEffectThatOutlivesItsLifetimeIsHandedBackOnceAndNotTakenFromItsNextShowing) {
    TestRole& first = *MakeRole(EnumBuffTargetKind::NormalEnemy);
    first.AddOnBuff(8507);
    // The handle is copied so that it can still be asked about after the showing has ended.
    const EffectHandle shown = first.Buffs().At(0)->ShownEffect();
    ASSERT_NE(EffectModule::Resolve(shown), nullptr);
    // The effect row's 1 is taken as one second, so the showing ends before the 2 s buff.
    Frames(60);
    EXPECT_EQ(EffectModule::Resolve(shown), nullptr);
    EXPECT_EQ(GameObjectPool::ParkedCount(AURA), 1u);
    // The pooled object serves another role's buff next.
    TestRole& second = *MakeRole(EnumBuffTargetKind::NormalEnemy);
    second.AddOnBuff(8508);
    const EffectHandle next = second.Buffs().At(0)->ShownEffect();
    // The same object proves that it was reused; without that, the rest of the test would pass
    // without touching the case it is about.
    EXPECT_EQ(next.Object.Get(), shown.Object.Get());
    Frames(60);
    EXPECT_EQ(first.Buffs().Count(), 0u);
    // 120 frames have passed since the first buff was applied, so it has just ended. Had its end
    // handed the object back through the old handle, the second role would have lost its aura
    // here.
    EXPECT_NE(EffectModule::Resolve(next), nullptr);
    EXPECT_EQ(next.Object->Parent(), second.GetSceneObject());
    EXPECT_EQ(GameObjectPool::ParkedCount(AURA), 0u);
}

TEST_F(BuffEdgeTest, ADyingNormalEnemyExplodesOnceOverTheRolesAround) {
    MakePlayer({-50, 0, 0});
    TestRole& bomber = *MakeRole(EnumBuffTargetKind::NormalEnemy, 1, 2, {10, 0, 0});
    bomber.AddOnBuff(8509);
    // The collider sits on a child object with its own layer, while the role is a component of the
    // parent. The explosion therefore has to find its way from the collider it meets to the role
    // above it.
    auto withCollider = [&](engine::Vector3 at, int layer) {
        TestRole* role = MakeRole(EnumBuffTargetKind::NormalEnemy, 10, 2, at);
        engine::SceneObject* hit = engine::SceneObject::Create("HitCollider", role->GetSceneObject());
        hit->SetLayer(layer);
        hit->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
        return role;
    };
    // The bomber is at (10, 0). The two to be hit are 1 and about 1.41 away on layers 10 and 11.
    // The one on layer 3 is closest at 0.5, so only its layer can spare it, and the far one's
    // collider begins 3.5 away.
    TestRole& near10 = *withCollider({11, 0, 0}, 10);
    TestRole& near11 = *withCollider({9, 1, 0}, 11);
    TestRole& otherLayer = *withCollider({10.5f, 0, 0}, 3);
    TestRole& far = *withCollider({14, 0, 0}, 11);
    // No frame runs between placing the colliders and the explosion, so their positions have to be
    // brought into the physics world by hand.
    engine::Physics2D::SyncTransforms();

    bomber.Buffs().ForceActiveBuff(EnumBuffType::ExplosionWhenDeath);
    bomber.Buffs().ForceActiveBuff(EnumBuffType::ExplosionWhenDeath); // a death told twice
    for (TestRole* hit : {&near10, &near11}) {
        ASSERT_EQ(hit->Hits.size(), 1u);
        EXPECT_EQ(hit->Hits[0].Damage, 4);
        EXPECT_EQ(hit->Hits[0].SkillCaster, nullptr); // this bomber gives no caster; none is needed
    }
    EXPECT_TRUE(otherLayer.Hits.empty());
    EXPECT_TRUE(far.Hits.empty());

    // A boss with the buff does not explode.
    TestRole& boss = *MakeRole(EnumBuffTargetKind::Boss, 1, 2, {10, 0, 0});
    boss.AddOnBuff(8509);
    boss.Buffs().ForceActiveBuff(EnumBuffType::ExplosionWhenDeath);
    // The boss stands where the bomber stood, so near10 would have a second hit if the boss had
    // exploded.
    EXPECT_EQ(near10.Hits.size(), 1u);
}

// Param1 is the usual chicken and Param2 the one for the ground.
TEST_F(BuffEdgeTest, AChickenTakesTheGroundRowOnlyForGroundWalkersAndNeverChickenizesAChicken) {
    struct Case {
        EnumBuffTargetKind kind;
        EnumMoveMethod move;
        float y;
        int chicken; // 0: none
    };
    // The ground row needs both conditions: OnlyX movement and a low position. The first case is
    // low but not a ground walker, the third is a ground walker but too high. The height bound
    // lies somewhere from -2 up to -1.5.
    const Case cases[] = {
        {EnumBuffTargetKind::NormalEnemy, EnumMoveMethod::XAndY, -3, 3101},
        {EnumBuffTargetKind::NormalEnemy, EnumMoveMethod::OnlyX, -2, 3102},
        {EnumBuffTargetKind::NormalEnemy, EnumMoveMethod::OnlyX, -1.5f, 3101},
        {EnumBuffTargetKind::ChickenizedEnemy, EnumMoveMethod::XAndY, 0, 0},
        {EnumBuffTargetKind::Boss, EnumMoveMethod::XAndY, 0, 0},
    };
    for (const Case& c : cases) {
        // The recorder is shared by all cases, so an entry left from the case before would spoil
        // the count.
        g_chickens.clear();
        TestRole& role = *MakeRole(c.kind, 10, 2, {0, c.y, 0});
        role.Info().SetMoveMethod(c.move);
        role.AddOnBuff(8510);
        if (c.chicken == 0) {
            EXPECT_TRUE(g_chickens.empty());
            continue;
        }
        ASSERT_EQ(g_chickens.size(), 1u);
        EXPECT_EQ(g_chickens[0].first, c.chicken);
    }
}

// Whether the leg can take hold is decided when the buff is added: no frame runs in this test, and
// the same row is refused first and accepted once the anti-invisible buff is held.
TEST_F(BuffEdgeTest, TheCrawlingLegCannotGrabAnEnemyThatIsInvisible) {
    MakePlayer();
    TestRole& hidden = *MakeRole(EnumBuffTargetKind::NormalEnemy, 10, 2, {9, 0, 0});
    hidden.AddOnBuff(8503);
    hidden.AddOnBuff(8511);
    EXPECT_FALSE(hidden.ContainsBuffOfType(EnumBuffType::Crawled));
    hidden.AddOnBuff(8512);
    hidden.AddOnBuff(8511);
    EXPECT_TRUE(hidden.ContainsBuffOfType(EnumBuffType::Crawled));
}

// Where a ground walker starting at (3, 4) ends after 10 pushes: the direction is taken anew
// each frame, so its x component grows as the walker moves.
float GroundEnd() {
    float x = 3;
    // 16 is the square of the fixed y of 4. The first push adds 0.1 * 3 / 5 = 0.06 and later ones
    // slightly more, so the walker ends a little beyond 3.6.
    for (int i = 0; i < 10; ++i)
        x += 0.1f * x / std::sqrt(x * x + 16);
    return x;
}

TEST_F(BuffEdgeTest, BlowAwayPushesAlongTheWorldDirectionOrAlongTheGroundLine) {
    MakePlayer({0, 0, 0});
    struct Case {
        EnumMoveMethod move;
        float angle;
        engine::Vector3 end;
    };
    // Force 6: 0.1 a frame, 10 frames, from (3, 4): straight away from the player, whatever the
    // enemy's facing; a ground walker only along its own x axis, by the x component of the direction.
    const Case cases[] = {
        {EnumMoveMethod::XAndY, 0, {3.6f, 4.8f, 0}},
        {EnumMoveMethod::XAndY, 90, {3.6f, 4.8f, 0}},
        {EnumMoveMethod::OnlyX, 0, {GroundEnd(), 4, 0}},
    };
    for (const Case& c : cases) {
        TestRole& role = *MakeRole(EnumBuffTargetKind::NormalEnemy, 10, 2, {3, 4, 0});
        // The turn of 90 degrees must not change the end point, which it would if the push were
        // applied in the enemy's local space.
        role.GetTransform().SetEulerAngles({0, 0, c.angle});
        role.Info().SetMoveMethod(c.move);
        role.AddOnBuff(8513);
        Frames(10);
        const engine::Vector3 at = role.GetTransform().Position();
        EXPECT_NEAR(at.x, c.end.x, 1e-3f) << c.angle;
        EXPECT_NEAR(at.y, c.end.y, 1e-3f) << c.angle;
        // Frames ticks every role made so far, so the push is ended here before the next case runs
        // its own frames.
        role.Buffs().Deinitialize();
    }
}

} // namespace
