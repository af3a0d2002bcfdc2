#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/EffectModule.h"
#include "battle/world/BombObject.h"
#include "battle/world/BounceObject.h"
#include "battle/world/BulletObject.h"
#include "battle/world/MissileObject.h"
#include "support/LogCapture.h"
#include "tests/battle/world/BulletTestSupport.h"

namespace bullettest {
namespace {

constexpr float EPSILON = 1e-3f;

// One shot from the origin to the right at 0.1 a frame against the rules that end it: the frame it
// goes, what it hit by then, and whether it showed the hit effect when it went.
TEST_F(BulletTest, AStraightShotEndsByItsRules) {
    struct Case {
        const char* name;
        EnumBattleType battle;
        int bulletID;
        engine::Vector3 from;
        float degrees;
        int targets;   // stacked at (1, 0)
        bool wall;     // a blocker whose edge is at x 0.75
        int lastFrame; // the last frame it is alive
        int hits;
        bool effect;
    };
    const Case cases[] = {
        // Touches the target's circle (edge at 0.75) on its 7th step.
        {"hits one and ends", EnumBattleType::Air, 40011, {0, 0, 0}, 0, 1, false, 6, 1, true},
        {"hit limit 3 against four in one frame",
         EnumBattleType::Air,
         40012,
         {0, 0, 0},
         0,
         4,
         false,
         6,
         3,
         true},
        {"a blocker ends it, unhurt", EnumBattleType::Air, 40011, {0, 0, 0}, 0, 0, true, 6, 0, true},
        // Range 1.05: the 12th tick starts 1.1 from its origin.
        {"range", EnumBattleType::Air, 40013, {0, 0, 0}, 0, 0, false, 11, 0, false},
        // More than 10 from the camera once at 10.05.
        {"far from the camera", EnumBattleType::Air, 40011, {9.55f, 0, 0}, 0, 0, false, 5, 0, false},
        // Heading down from -2.75: at -3.05 after three steps.
        {"below the ground", EnumBattleType::Ground, 40011, {-2, -2.75f, 0}, -90, 0, false, 3, 0, true},
        {"no ground in the air", EnumBattleType::Air, 40013, {-2, -2.75f, 0}, -90, 0, false, 11, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartBattle(c.battle);
        std::vector<TestRole*> targets;
        for (int i = 0; i < c.targets; ++i)
            targets.push_back(MakeRole("Target" + std::to_string(i), {1, 0, 0}, EnumSideType::Enemy));
        engine::SceneObject* wall = c.wall ? MakeBlocker({0.85f, 0, 0}) : nullptr;
        g_sounds.clear();
        BaseFlyObject* shot = Fire(c.bulletID, player, c.from, c.degrees);
        ASSERT_NE(shot, nullptr);
        Frame(c.lastFrame);
        EXPECT_TRUE(BulletModule::Contains(shot));
        EXPECT_TRUE(g_sounds.empty());
        Frame();
        EXPECT_FALSE(BulletModule::Contains(shot));
        EXPECT_TRUE(shot->IsParked());
        int hits = 0;
        for (TestRole* target : targets)
            hits += static_cast<int>(target->Taken.size());
        EXPECT_EQ(hits, c.hits);
        EXPECT_EQ(player->Dealt.size(), static_cast<size_t>(c.hits)) << "the caster hears of each hit";
        EXPECT_EQ(g_sounds.size(), c.effect ? static_cast<size_t>(std::max(c.hits, 1)) : 0u);
        for (TestRole* target : targets)
            engine::SceneObject::DestroyImmediate(target->GetSceneObject());
        if (wall)
            engine::SceneObject::DestroyImmediate(wall);
        player->Dealt.clear();
        GameControlModule::ClearLevel();
    }
}

TEST_F(BulletTest, AShotGoesByItsOwnSideAndHitsEachRoleOnce) {
    StartBattle(EnumBattleType::Air);
    TestRole* friendly = MakeRole("Friend", {1, 0, 0}, EnumSideType::Player);
    TestRole* foe = MakeRole("Foe", {2, 0, 0}, EnumSideType::Enemy);
    BaseFlyObject* shot = Fire(40012, player, {0, 0, 0});
    Frame(30);
    EXPECT_TRUE(friendly->Taken.empty());
    ASSERT_EQ(foe->Taken.size(), 1u) << "once, however many frames it overlaps";
    EXPECT_EQ(foe->Taken[0].SkillID, 1);
    EXPECT_TRUE(BulletModule::Contains(shot)) << "one hit of its three";
}

// MoveTypeActiveTime 500: straight for 0.5 s after firing and after the latest hit (a touch of a
// role counts, for every frame it overlaps), then it turns towards the nearest enemy.
TEST_F(BulletTest, ATracingShotFliesStraightWhileActiveThenTurns) {
    struct Case {
        const char* name;
        bool roleOnThePath;
        int lastStraightFrame;
    };
    const Case cases[] = {
        {"from firing", false, 30},
        // It overlaps the role on its path from its 7th to its 13th frame (at t = 0.2).
        {"after the latest hit", true, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartBattle(EnumBattleType::Air);
        _targets.clear();
        TestRole* onPath = c.roleOnThePath ? MakeRole("OnPath", {1, 0, 0}, EnumSideType::Enemy) : nullptr;
        TestRole* aside = MakeTarget("Aside", {2, 3, 0});
        auto* shot = static_cast<BulletObject*>(Fire(40014, player, {0, 0, 0}));
        Frame(c.lastStraightFrame);
        EXPECT_NEAR(Heading(shot), 0, EPSILON);
        EXPECT_EQ(shot->TracingTargetRole(), nullptr);
        EXPECT_NEAR(At(shot).x, 0.1f * static_cast<float>(c.lastStraightFrame), EPSILON);
        Frame();
        EXPECT_EQ(shot->TracingTargetRole(), aside);
        EXPECT_GT(Heading(shot), 1) << "turned a tenth of the way towards it";
        EXPECT_LT(Heading(shot), 90);
        if (onPath) {
            EXPECT_EQ(onPath->Taken.size(), 1u);
            engine::SceneObject::DestroyImmediate(onPath->GetSceneObject());
        }
        GameControlModule::ClearLevel();
        engine::SceneObject::DestroyImmediate(aside->GetSceneObject());
    }
}

TEST_F(BulletTest, ATracingRowWithoutAnIntegerDistanceFliesStraight) {
    StartBattle(EnumBattleType::Air);
    MakeTarget("Aside", {1, 2, 0});
    testsupport::ExpectErrors errors({"MoveTypeParam \"far\""});
    BaseFlyObject* shot = Fire(40016, player, {0, 0, 0});
    Frame(20);
    EXPECT_NEAR(Heading(shot), 0, EPSILON);
    EXPECT_NEAR(At(shot).y, 0, EPSILON);
    EXPECT_EQ(errors.Errors(), 1u);
}

// The drop per frame is t (t + 2) / 60, t being the seconds it has flown.
TEST_F(BulletTest, AParabolaDropsFasterAsItFlies) {
    struct Case {
        int frame; // 1 is its first tick, at t = 0
        float drop;
    };
    const Case cases[] = {{1, 0}, {31, 0.5f * 2.5f / 60}, {61, 3.0f / 60}};
    StartBattle(EnumBattleType::Air);
    auto* shot = static_cast<BulletObject*>(Fire(40015, player, {-5, 5, 0}));
    int frame = 0;
    for (const Case& c : cases) {
        const float yBefore = At(shot).y;
        Frame(c.frame - frame);
        frame = c.frame;
        EXPECT_NEAR(shot->VerticleSpeed(), c.drop, 1e-5f) << "frame " << c.frame;
        if (c.frame == 1) {
            EXPECT_NEAR(At(shot).y, yBefore, 1e-5f);
        }
    }
    EXPECT_NEAR(At(shot).x, -5 + 6.1f, EPSILON) << "its heading is not bent by the drop";
}

// Nothing flies before the battle starts, while it is paused, while a cut-scene plays or while the
// tutorial holds the enemies; during the player's skill only the player's side flies. Their
// clocks wait too: a parabola resumes with the drop it had.
TEST_F(BulletTest, AHaltedWorldFreezesTheProjectiles) {
    struct Case {
        const char* name;
        std::function<void(bool)> halt;
        bool playerShotFlies;
    };
    const Case cases[] = {
        {"paused", [](bool on) { on ? GameControlModule::PauseGame() : GameControlModule::ResumeGame(); },
         false},
        {"cut-scene", [this](bool on) { cutScenes.SetPlaying(on); }, false},
        {"tutorial", [](bool on) { g_tutorialHolds = on; }, false},
        {"player's skill",
         [this](bool on) { on ? _player.OnPlayerUseSkill(nullptr) : _player.OnPlayerSkillEnd(nullptr); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartBattle(EnumBattleType::Air);
        auto* mine = static_cast<BulletObject*>(Fire(40015, player, {-5, 0, 0}));
        auto* theirs = static_cast<BulletObject*>(Fire(40015, enemy, {-5, 2, 0}));
        Frame(30);
        const float dropBefore = theirs->VerticleSpeed();
        const engine::Vector3 mineAt = At(mine), theirsAt = At(theirs);
        c.halt(true);
        Frame(60);
        EXPECT_EQ(At(theirs), theirsAt);
        EXPECT_NE(At(mine) == mineAt, c.playerShotFlies);
        c.halt(false);
        Frame();
        const auto drop = [](float t) { return t * (t + 2) / 60; };
        EXPECT_NEAR(theirs->VerticleSpeed() - dropBefore, drop(30.0f / 60) - drop(29.0f / 60), 1e-6f)
            << "one frame on from where it stopped";
        GameControlModule::ClearLevel();
    }
}

TEST_F(BulletTest, ClearParksEveryProjectileOnce) {
    StartBattle(EnumBattleType::Air);
    MakeRole("Target", {1, 0, 0}, EnumSideType::Enemy);
    BaseFlyObject* ended = Fire(40011, player, {0, 0, 0});
    std::vector<BaseFlyObject*> flying;
    for (int i = 0; i < 3; ++i)
        flying.push_back(Fire(40011, player, {-4, 3.0f + static_cast<float>(i), 0}));
    Frame(7);
    ASSERT_TRUE(ended->IsParked());
    EXPECT_EQ(BulletModule::LiveCount(), 3u);
    _journal.clear();
    BulletModule::Clear();
    BulletModule::Clear();
    EXPECT_EQ(_journal, (battletest::Journal{"projectiles", "projectiles"}));
    EXPECT_EQ(BulletModule::LiveCount(), 0u);
    EXPECT_EQ(GameObjectPool::ParkedCount("Test/Shot"), 4u) << "no warning of a second parking either";
    for (BaseFlyObject* bullet : flying) {
        EXPECT_TRUE(bullet->IsParked());
        EXPECT_FALSE(bullet->IsFired());
        EXPECT_FALSE(bullet->GetSceneObject()->ActiveSelf());
    }
    // Parked ones are handed out again.
    EXPECT_EQ(Fire(40011, player, {0, 0, 0}), ended);
}

TEST_F(BulletTest, ASkillsProjectileWindowFiresThroughTheModule) {
    StartBattle(EnumBattleType::Air);
    engine::SceneObject* muzzle = engine::SceneObject::Create("ShootPoint", player->GetSceneObject());
    muzzle->GetTransform().SetLocalPosition({0, 1, 0});
    player->ShootPoints.push_back(&muzzle->GetTransform());
    SkillBase* skill = Skill(player);
    while (skill->IsSkillCooling())
        skill->UpdateByModule();
    skill->UseSkill();
    _ticker->Skills.push_back(skill);
    Frame();
    ASSERT_EQ(BulletModule::LiveCount(), 1u);
    _ticker->Skills.clear();
}

// A bomb explodes on its first touch: every role under its blast (radius 1.5) is hit once, with
// one effect and one sound for the blast, and it ends. A blocker alone ends it too.
TEST_F(BulletTest, ABombHitsEverythingUnderItsBlast) {
    struct Case {
        const char* name;
        bool roleOnThePath;
        bool wall;
        bool alive;
        int hitNear, hitFar;
        size_t sounds;
    };
    const Case cases[] = {
        {"a role on the path", true, false, false, 1, 0, 1},
        {"a blocker with a role in the blast", false, true, false, 1, 0, 1},
        {"nothing touched", false, false, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartBattle(EnumBattleType::Air);
        TestRole* onPath = c.roleOnThePath ? MakeRole("OnPath", {1, 0, 0}, EnumSideType::Enemy) : nullptr;
        engine::SceneObject* wall = c.wall ? MakeBlocker({0.85f, 0, 0}) : nullptr;
        TestRole* near = MakeRole("Near", {1, 1.2f, 0}, EnumSideType::Enemy);
        TestRole* far = MakeRole("Far", {1, 3, 0}, EnumSideType::Enemy);
        g_sounds.clear();
        BaseFlyObject* bomb = Fire(40004, player, {0, 0, 0});
        Frame(7);
        EXPECT_EQ(BulletModule::Contains(bomb), c.alive);
        EXPECT_EQ(near->Taken.size(), static_cast<size_t>(c.hitNear));
        EXPECT_EQ(far->Taken.size(), static_cast<size_t>(c.hitFar));
        if (onPath) {
            EXPECT_EQ(onPath->Taken.size(), 1u);
        }
        EXPECT_EQ(g_sounds.size(), c.sounds);
        GameControlModule::ClearLevel();
        for (TestRole* role : {onPath, near, far})
            if (role)
                engine::SceneObject::DestroyImmediate(role->GetSceneObject());
        if (wall)
            engine::SceneObject::DestroyImmediate(wall);
    }
}

// After its first hit a bounce bullet flies at each drawn enemy in turn at 2.5 times its speed
// and ends once it has counted its hit limit. A drawn enemy that dies on the way counts once
// the bullet reaches where it was.
TEST_F(BulletTest, ABounceBulletJumpsFromTargetToTarget) {
    struct Case {
        const char* name;
        int bulletID;
        int drawn; // enemies the targeting may choose
        bool killFirstDrawn;
    };
    const Case cases[] = {
        {"two more", 40005, 2, false},
        {"one more, dying on the way", 40006, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartBattle(EnumBattleType::Air);
        _targets.clear();
        TestRole* first = MakeRole("First", {1, 0, 0}, EnumSideType::Enemy);
        std::vector<TestRole*> drawn;
        const engine::Vector3 places[] = {{2, 2, 0}, {-1, 2, 0}};
        for (int i = 0; i < c.drawn; ++i)
            drawn.push_back(MakeTarget("Drawn" + std::to_string(i), places[i]));
        auto* bounce = static_cast<BounceObject*>(Fire(c.bulletID, player, {0, 0, 0}));
        Frame(7);
        ASSERT_EQ(first->Taken.size(), 1u);
        ASSERT_TRUE(bounce->IsBouncing());
        EXPECT_EQ(bounce->HitCount(), 1);
        if (c.killFirstDrawn)
            static_cast<TestRole*>(bounce->CurrentTarget())->SetHealth(0);
        int frames = 0;
        while (BulletModule::Contains(bounce) && frames < 200) {
            Frame();
            ++frames;
        }
        EXPECT_FALSE(BulletModule::Contains(bounce));
        EXPECT_LT(frames, 120);
        EXPECT_EQ(bounce->HitCount(), 1 + c.drawn);
        for (TestRole* role : drawn)
            EXPECT_EQ(role->Taken.size(), c.killFirstDrawn ? 0u : 1u) << "the dead one is passed by";
        for (TestRole* role : drawn)
            engine::SceneObject::DestroyImmediate(role->GetSceneObject());
        engine::SceneObject::DestroyImmediate(first->GetSceneObject());
        GameControlModule::ClearLevel();
    }
}

// Launch rises 10 over LaunchTime (0.49 s here); a marker shows where it will fall (the craft's x
// plus 2 for each earlier missile of the same use, at y -2) for AtmosphereTime; then it falls at
// its speed (0.5 a frame) and hits what it meets. In the air, falling through the view ends it.
TEST_F(BulletTest, AMissileRisesMarksItsPointAndFalls) {
    struct Case {
        const char* name;
        EnumBattleType battle;
        bool roleBelow;
        int lastFrame;
    };
    const Case cases[] = {
        // Falling from y 5.75 at 0.5 a frame from frame 61, it meets the role at (1, 0) on its 11th
        // step, the ground (-3) on its 18th, the bottom of the view (-9.6) on its 31st.
        {"hits the role below", EnumBattleType::Ground, true, 70},
        {"the ground", EnumBattleType::Ground, false, 77},
        {"through the view in the air", EnumBattleType::Air, false, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartBattle(c.battle);
        player->GetTransform().SetPosition({1, -6, 0});
        TestRole* below = c.roleBelow ? MakeRole("Below", {1, 0, 0}, EnumSideType::Enemy, 0.3f) : nullptr;
        BulletLaunch launch;
        launch.Skill = Skill(player);
        launch.Bullet = BulletConfig::GetDataByKey(40030);
        launch.Position = {-2, -4.25f, 0};
        auto* missile = static_cast<MissileObject*>(BulletModule::Launch(launch));
        auto* second = static_cast<MissileObject*>(BulletModule::Launch(launch));
        EXPECT_EQ(missile->TargetPoint(), (engine::Vector2{1, -2}));
        EXPECT_EQ(second->TargetPoint(), (engine::Vector2{3, -2}));
        EXPECT_NEAR(Heading(missile), 90, EPSILON);
        Frame(15);
        EXPECT_NEAR(At(missile).y, -4.25f + 10 * 15.0f / 60 / 0.49f, EPSILON);
        EXPECT_NEAR(At(missile).x, -2, EPSILON);
        EXPECT_FALSE(missile->FocusEffect());
        Frame(15);
        EXPECT_EQ(missile->Phase(), MissileObject::MissilePhase::Atmosphere);
        EXPECT_NEAR(At(missile).x, 1, EPSILON);
        EXPECT_NEAR(At(missile).y, 5.75f, EPSILON);
        EXPECT_NEAR(Heading(missile), 270, EPSILON);
        ASSERT_TRUE(missile->FocusEffect());
        const engine::SceneObject* marker = missile->FocusEffect().Object.Get();
        EXPECT_EQ(marker->GetTransform().Position(), (engine::Vector3{1, -2, 0}));
        Frame(29);
        EXPECT_TRUE(missile->FocusEffect());
        Frame();
        EXPECT_EQ(missile->Phase(), MissileObject::MissilePhase::GroundZero);
        EXPECT_FALSE(missile->FocusEffect());
        EXPECT_FALSE(marker->ActiveSelf()) << "the marker is back in the pool";
        EXPECT_NEAR(At(missile).y, 5.75f, EPSILON);
        Frame(c.lastFrame - 60);
        EXPECT_TRUE(BulletModule::Contains(missile));
        Frame();
        EXPECT_FALSE(BulletModule::Contains(missile));
        if (below) {
            EXPECT_EQ(below->Taken.size(), 1u);
            engine::SceneObject::DestroyImmediate(below->GetSceneObject());
        }
        GameControlModule::ClearLevel();
    }
}

TEST_F(BulletTest, AProjectileWhoseCasterIsGoneEnds) {
    StartBattle(EnumBattleType::Air);
    TestRole* shooter = MakeRole("Gone", {0, 3, 0}, EnumSideType::Enemy);
    BaseFlyObject* shot = Fire(40011, shooter, {-4, 0, 0});
    Frame(3);
    engine::SceneObject::Destroy(shooter->GetSceneObject());
    Frame(2);
    EXPECT_FALSE(BulletModule::Contains(shot));
    EXPECT_TRUE(shot->IsParked());
}

} // namespace
} // namespace bullettest
