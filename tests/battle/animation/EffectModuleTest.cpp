/*
 * Drives the effect module through whole frames and checks when an effect is shown, when it ends
 * and where its object goes afterwards. The fixture builds a pool, an effect module and a running
 * battle on top of AnimationTest, and a ticker component updates the module once a frame. Effects
 * start either from a direct EffectHelper call or from a cue on an animation track. Both give an
 * EffectHandle, whose serial tells one showing of a pooled object from the next. Rows 1 to 3 share
 * one template, so counts of live and parked objects show whether an object was reused, parked or
 * destroyed.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/EffectHelper.h"
#include "battle/animation/EffectModule.h"
#include "battle/animation/EffectObject.h"
#include "battle/control/GameControlModule.h"
#include "engine/core/ObjectTemplate.h"
#include "framework/core/GameObjectPool.h"
#include "support/LogCapture.h"
#include "tests/battle/animation/AnimationTestSupport.h"

using namespace animtest;

namespace {

// Row 201 cues effect 1 (300 ms) at its start and hands it back at its end (500 ms).
constexpr const char* ANIMATIONS = R"([
  {"ID": 201, "Track": 0, "AnimationName": "half", "Duration": 500, "Effect": "1", "EffectTime": "0"}
])";

// Effects 1, 2 and 3 share one object template, so that they share pooled objects.
constexpr const char* EFFECTS = R"([
  {"ID": 1, "AssetAddress": "Effects/Spark", "Duration": 300, "HierachyType": 4, "PositionOffset": "0.5,0.25",
   "RotationOffset": 30, "FollowBoneName": ""},
  {"ID": 2, "AssetAddress": "Effects/Spark", "Duration": 1500, "HierachyType": 0, "PositionOffset": "",
   "RotationOffset": 0, "FollowBoneName": ""},
  {"ID": 3, "AssetAddress": "Effects/Spark", "Duration": 0, "HierachyType": 0, "PositionOffset": "",
   "RotationOffset": 0, "FollowBoneName": ""}
])";

// The pool finds templates by this text, so it has to equal the AssetAddress of the rows in
// EFFECTS.
constexpr const char* SPARK = "Effects/Spark";

// Ticks the effect module from the frame loop, after the role's controller, as the game's
// module centre does.
class EffectTicker : public engine::Component {
public:
    // Not owned. It is set as soon as the component is added, because Update uses it without a
    // check.
    EffectModule* Module = nullptr;
    void Update() override { Module->Update(); }
};

class EffectModuleTest : public AnimationTest {
protected:
    // The order matters: the animation scene and config rows come first, then the pool the effects
    // are taken from, then the effect module, and the battle is started last. The ticker is
    // created after StartWith has set up the role.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartWith(ANIMATIONS, EFFECTS));
        pool = std::make_unique<GameObjectPool>();
        pool->InitModule();
        effects = std::make_unique<EffectModule>();
        effects->InitModule();
        // The scale of 2 is deliberately not 1, so that the cue test can tell a kept template
        // scale from a reset one.
        auto spark = engine::ObjectTemplate::Parse(
            R"({"name": "Spark", "scale": [2, 2, 1], "components": [{"type": "EffectObject"}]})",
            "Spark.json");
        ASSERT_TRUE(spark) << spark.Error().Text();
        GameObjectPool::RegisterTemplate(SPARK, *spark);
        control = std::make_unique<GameControlModule>();
        control->InitModule();
        GameControlModule::StartBattle();
        engine::SceneObject::Create("EffectTicker")->AddComponent<EffectTicker>()->Module = effects.get();
    }
    // The modules are shut down before the base fixture, but their objects live on until the
    // fixture is destroyed, so the ticker's pointer stays valid during AnimationTest::TearDown.
    void TearDown() override {
        control->DeinitModule();
        effects->DeinitModule();
        AnimationTest::TearDown();
    }

    // Gives null once the handle's object has been destroyed, so callers that dereference the
    // result need a living object.
    static EffectObject* Of(const EffectHandle& handle) {
        return handle.Object ? handle.Object->GetComponent<EffectObject>() : nullptr;
    }
    // Parked takes three things at once: the object still exists, it is inactive, and it hangs
    // under the pool's parking object. A destroyed object therefore does not count as parked.
    static bool IsParked(const EffectHandle& handle) {
        return handle.Object && !handle.Object->ActiveSelf() &&
               handle.Object->Parent() == GameObjectPool::ParkingObject();
    }

    // Members are destroyed in reverse order, so the pool goes last, after the effect module that
    // takes objects from it.
    std::unique_ptr<GameObjectPool> pool;
    std::unique_ptr<EffectModule> effects;
    std::unique_ptr<GameControlModule> control;
};

// TearDown calls DeinitModule again after this test, so a second call has to be harmless.
TEST_F(EffectModuleTest, InstallsItselfAsTheTracksSpawnerWhileInitialised) {
    EXPECT_EQ(AnimationCueHooks::EffectSpawner(), effects.get());
    effects->DeinitModule();
    EXPECT_EQ(AnimationCueHooks::EffectSpawner(), nullptr);
}

TEST_F(EffectModuleTest, AnEffectLivesItsRowsDurationAndIsParkedOnTheFrameItEnds) {
    const EffectHandle timed = EffectHelper::ShowEffect(2, engine::Vector3{1, 2, 0});
    const EffectHandle lasting = EffectHelper::ShowEffect(3, engine::Vector3{4, 5, 0});
    ASSERT_TRUE(timed && lasting);
    // Both rows use the same template, yet two showings that overlap must get separate objects.
    EXPECT_NE(timed.Object.Get(), lasting.Object.Get());
    EXPECT_TRUE(timed.Object->ActiveSelf());
    EXPECT_FLOAT_EQ(Of(timed)->LifeTime(), 1.5f);
    EXPECT_FLOAT_EQ(timed.Object->GetTransform().Position().y, 2);
    EXPECT_EQ(EffectModule::LiveCount(), 2u);

    // 1500 ms is 90 frames of 1/60 s.
    Frames(89);
    EXPECT_TRUE(EffectHelper::IsShowing(timed));
    EXPECT_TRUE(timed.Object->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(EffectHelper::IsShowing(timed));
    EXPECT_TRUE(IsParked(timed));
    // The handle still reaches the object after parking, since the pool keeps it alive. Only the
    // showing is over.
    EXPECT_FALSE(Of(timed)->IsShown());
    EXPECT_EQ(GameObjectPool::ParkedCount(SPARK), 1u);

    // No lifetime: it stays until its owner hands it back.
    Frames(300);
    EXPECT_TRUE(EffectHelper::IsShowing(lasting));
    EXPECT_TRUE(lasting.Object->ActiveSelf());
    EXPECT_EQ(EffectModule::LiveCount(), 1u);
    EffectHelper::ReleaseEffect(lasting);
    EXPECT_TRUE(IsParked(lasting));
    EXPECT_EQ(EffectModule::LiveCount(), 0u);
    EXPECT_EQ(GameObjectPool::ParkedCount(SPARK), 2u);
}

// 30 frames use 0.5 s of the 1.5 s. The 200 paused frames would be more than 3 s and would end the
// effect if they counted. After the pause 60 frames remain, checked as 59 and then 1.
TEST_F(EffectModuleTest, APausedBattleFreezesAnEffect) {
    const EffectHandle effect = EffectHelper::ShowEffect(2, engine::Vector3{});
    Frames(30);
    GameControlModule::PauseGame();
    Frames(200);
    ASSERT_TRUE(EffectHelper::IsShowing(effect));
    EXPECT_NEAR(Of(effect)->ElapsedTime(), 0.5f, 1e-4f);
    GameControlModule::ResumeGame();
    Frames(59);
    EXPECT_TRUE(EffectHelper::IsShowing(effect));
    Frames(1);
    EXPECT_FALSE(EffectHelper::IsShowing(effect));
    EXPECT_TRUE(IsParked(effect));
}

TEST_F(EffectModuleTest, ACueLandsWhereTheControllerPlacesItAndIsParkedOnceThoughReleasedTwice) {
    controller->PlayAnimation(201);
    Frames(1);
    // The cue at time 0 fires on the first frame, and the track keeps the handle so that it can
    // release the effect at its own end.
    ASSERT_EQ(Track(0).EffectObjects().size(), 1u);
    const EffectHandle cued = Track(0).EffectObjects()[0];
    ASSERT_TRUE(EffectHelper::IsShowing(cued));
    // At the role's position (3, 1) plus the row's offset, turned by the row's rotation, at the
    // template's own scale.
    const engine::Transform& placed = cued.Object->GetTransform();
    // The role's 3 plus the offset's 0.5 gives 3.5, and 1 plus 0.25 gives 1.25.
    EXPECT_FLOAT_EQ(placed.Position().x, 3.5f);
    EXPECT_FLOAT_EQ(placed.Position().y, 1.25f);
    EXPECT_NEAR(placed.LocalEulerAngles().z, 30, 1e-3f);
    EXPECT_FLOAT_EQ(placed.LocalScale().x, 2);

    // 300 ms: its lifetime ends on frame 18, while the track still holds it.
    Frames(16);
    EXPECT_TRUE(EffectHelper::IsShowing(cued));
    // 1 + 16 + 1 makes 18 frames. The frame of the cue counts too, because the module is updated
    // after the controller in that same frame.
    Frames(1);
    EXPECT_TRUE(IsParked(cued));
    EXPECT_EQ(GameObjectPool::ParkedCount(SPARK), 1u);

    // The same pooled object shown again for someone else before the track's end hands back
    // the showing it remembers: the new holder keeps it.
    Frames(2);
    // Frame 20 has passed, so the spark is parked while the track, which runs for 30 frames, still
    // remembers the old showing.
    const EffectHandle next = EffectHelper::ShowEffect(3, engine::Vector3{});
    ASSERT_EQ(next.Object.Get(), cued.Object.Get());
    EXPECT_NE(next.Serial, cued.Serial);
    // This reaches frame 31, past the track's end at 500 ms. The track's release carries the old
    // serial, so it must leave the new showing alone.
    Frames(11);
    EXPECT_FALSE(Track(0).IsPlaying());
    EXPECT_TRUE(Track(0).EffectObjects().empty());
    EXPECT_TRUE(EffectHelper::IsShowing(next));
    EXPECT_TRUE(next.Object->ActiveSelf());
    EXPECT_EQ(GameObjectPool::ParkedCount(SPARK), 0u);

    // Handed back twice by its holder: parked once.
    EffectHelper::ReleaseEffect(next);
    EffectHelper::ReleaseEffect(next);
    EXPECT_EQ(GameObjectPool::ParkedCount(SPARK), 1u);
}

TEST_F(EffectModuleTest, ClearDestroysEveryEffectAtTheFrameEndWhileHoldersSeeThemGone) {
    controller->PlayAnimation(201);
    Frames(1);
    const EffectHandle cued = Track(0).EffectObjects()[0];
    engine::SceneObject* owner = engine::SceneObject::Create("Owner");
    const std::vector<EffectHandle> held = {
        cued,
        EffectHelper::ShowEffect(2, engine::Vector3{}),
        EffectHelper::ShowEffect(3, owner, engine::Vector3{0, 1, 0}),
        EffectHelper::ShowEffect(3, engine::Vector3{}),
    };
    // Shown after the four held effects and only then released, so it is a fifth object. Released
    // earlier, it would have been handed out again as one of them.
    const EffectHandle parked = EffectHelper::ShowEffect(3, engine::Vector3{});
    EffectHelper::ReleaseEffect(parked);
    ASSERT_EQ(EffectModule::LiveCount(), held.size());
    // Raw pointers are taken before Clear and are good only until the frame ends, when the objects
    // are destroyed.
    std::vector<EffectObject*> objects;
    for (const EffectHandle& effect : held)
        objects.push_back(Of(effect));

    EffectModule::Clear();
    EXPECT_EQ(EffectModule::LiveCount(), 0u);
    for (size_t i = 0; i < held.size(); ++i) {
        SCOPED_TRACE(i);
        // Gone for its holder at once, yet the object is still there until the frame ends.
        EXPECT_FALSE(EffectHelper::IsShowing(held[i]));
        ASSERT_TRUE(held[i].Object);
        EXPECT_TRUE(objects[i]->IsDestoryed());
        // Releasing a cleared effect must not park an object that is about to be destroyed. The
        // parked count after the loop stays at the one released earlier.
        EffectHelper::ReleaseEffect(held[i]);
    }
    EXPECT_EQ(GameObjectPool::ParkedCount(SPARK), 1u);

    // The track ends after the teardown and hands back what it remembers: nothing happens.
    Frames(1);
    for (const EffectHandle& effect : held)
        EXPECT_FALSE(effect.Object);
    // Clear deals with live effects only, so the parked object outlasts the frame that destroyed
    // the others.
    EXPECT_TRUE(parked.Object);
    // With the two frames before, this makes 31, so the 500 ms track has ended and released its
    // handle to a destroyed object.
    Frames(29);
    EXPECT_TRUE(Track(0).EffectObjects().empty());
    EXPECT_EQ(GameObjectPool::ParkedCount(SPARK), 1u);

    // The pool disposes of what it parked; the next showing is a fresh copy.
    GameObjectPool::ClearPool();
    Frames(1);
    EXPECT_FALSE(parked.Object);
    const EffectHandle fresh = EffectHelper::ShowEffect(3, engine::Vector3{});
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(EffectHelper::IsShowing(fresh));
}

// Here the object dies with its parent and not through the module, which must still drop it from
// its live count. Releasing the dead handle afterwards parks nothing.
TEST_F(EffectModuleTest, AnEffectDestroyedWithItsOwnerLeavesTheModule) {
    engine::SceneObject* owner = engine::SceneObject::Create("Owner");
    const EffectHandle effect = EffectHelper::ShowEffect(3, owner);
    ASSERT_EQ(EffectModule::LiveCount(), 1u);
    engine::SceneObject::Destroy(owner);
    Frames(1);
    EXPECT_FALSE(effect.Object);
    EXPECT_EQ(EffectModule::LiveCount(), 0u);
    EffectHelper::ReleaseEffect(effect);
    EXPECT_EQ(GameObjectPool::ParkedCount(SPARK), 0u);
}

TEST_F(EffectModuleTest, NoRowOrNoAssetShowsNothing) {
    // Registering null takes the template away while row 2 still exists, so the lookup fails at
    // the asset and not at the row.
    GameObjectPool::RegisterTemplate(SPARK, nullptr);
    {
        testsupport::ExpectErrors log({"no loaded asset for \"Effects/Spark\""});
        EXPECT_FALSE(EffectHelper::ShowEffect(2, engine::Vector3{}));
    }
    // Ids 0 and 77 have no row. They give an empty handle and stand outside the scope that expects
    // a logged error.
    EXPECT_FALSE(EffectHelper::ShowEffect(0, engine::Vector3{}));
    EXPECT_FALSE(EffectHelper::ShowEffect(77, engine::Vector3{}));
    EXPECT_EQ(EffectModule::LiveCount(), 0u);
}

} // namespace
