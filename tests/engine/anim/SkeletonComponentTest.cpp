/*
 * Tests the skeleton components on scene objects inside a running application: playback driven by
 * frames or by hand, a marker following a bone, creation from a template, and loads that fail or
 * arrive late. Make builds an object straight from parsed fixture data, while the later tests go
 * through the asset store and the files that StartApp wrote. Loads by address finish over the
 * following steps or when Initialize is called, so these tests step or initialize before they look
 * at the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonBoneFollower.h"
#include "engine/anim/SkeletonFixture.h"
#include "engine/anim/SkeletonRegistration.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class SkeletonComponentTest : public SkeletonContentTest {
protected:
    void SetUp() override {
        // StartApp stops with a fatal failure if the application does not start, and the macro
        // then leaves SetUp as well, before anything is registered. The broken file is valid JSON
        // with a number where a bone name belongs.
        ASSERT_NO_FATAL_FAILURE(StartApp({{"Broken.skel.json", R"({"bones": [{"name": 3}]})"}}));
        RegisterSkeletonComponents();
    }
    SkeletonAnimation* Make(const char* animation, bool loop) {
        SceneObject* obj = SceneObject::Create("Figure");
        auto* anim = obj->AddComponent<SkeletonAnimation>();
        // Name and loop flag are in place before the data arrives, because callers use
        // AnimationState() right after Make, with no frame in between.
        anim->AnimationName = animation;
        anim->Loop = loop;
        anim->SetSkeletonData(LoadFixture());
        return anim;
    }
};

TEST_F(SkeletonComponentTest, AdvancesByItselfAndCompletesOnFrame30) {
    SkeletonAnimation* anim = Make("half", false);
    // The callback reads frame by reference and the loop below counts with the same variable, so
    // completedOn gets the frame being stepped. Running to 45 would show a second completion.
    int frame = 0, completedOn = 0, completes = 0;
    anim->AnimationState()->OnComplete = [&](SkeletonTrackEntry&) {
        ++completes;
        completedOn = frame;
    };
    for (frame = 1; frame <= 45; ++frame)
        app->Step();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(completedOn, 30);
    EXPECT_NEAR(anim->GetSkeleton()->FindBone("arm")->X, 3, 1e-4f);
}

TEST_F(SkeletonComponentTest, DisabledOrManualItMovesOnlyWhenDriven) {
    SkeletonAnimation* a = Make("half", false);
    SkeletonAnimation* b = Make("half", false);
    a->SetEnabled(false);
    b->ManualUpdate = true;
    for (int i = 0; i < 10; ++i)
        app->Step();
    for (SkeletonAnimation* anim : {a, b}) {
        EXPECT_FLOAT_EQ(anim->AnimationState()->GetCurrent(0)->TrackTime, 0);
        // Advance moves the time and ApplyPose writes the bones; both work on the disabled
        // component too. 0.25 s is half of "half", so arm stands at 2 + 0.5 = 2.5.
        anim->Advance(0.25f);
        anim->ApplyPose();
        EXPECT_NEAR(anim->GetSkeleton()->FindBone("arm")->X, 2.5f, 1e-4f);
    }
}

TEST_F(SkeletonComponentTest, FollowerSitsOnTheBoneOfAMirroredTurnedObject) {
    SkeletonAnimation* anim = Make("", false);
    Transform& t = anim->GetTransform();
    t.SetLocalEulerAngles({0, 0, 90});
    t.SetLocalScale({-1, 1, 1});
    t.SetLocalPosition({3, 0, 5});
    SceneObject* marker = SceneObject::Create("Marker");
    marker->GetTransform().SetLocalPosition({0, 0, -2});
    auto* follower = marker->AddComponent<SkeletonBoneFollower>();
    ASSERT_TRUE(follower->Bind(anim, "arm"));
    app->Step();
    // arm (1, 2) in skeleton space -> mirrored (-1, 2) -> turned (-2, -1) -> moved (1, -1).
    Vector3 p = marker->GetTransform().Position();
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, -1, 1e-4f);
    // The follower takes x and y from the bone but keeps the marker's own z: -2, not the 5 of the
    // animated object.
    EXPECT_NEAR(p.z, -2, 1e-4f);
    // In skeleton space arm points up, at 90 degrees. Mirroring x leaves that direction alone and
    // the object's own turn adds 90, giving 180. The remainder folds full turns away, so 180 and
    // -180 both count as equal.
    float turn = std::remainder(marker->GetTransform().EulerAngles().z - 180.0f, 360.0f);
    EXPECT_NEAR(turn, 0, 1e-2f);
    testsupport::ExpectErrors logs({"no bone \"tail\""});
    EXPECT_FALSE(follower->Bind(anim, "tail"));
    EXPECT_TRUE(logs.Has(LogLevel::Error, {"no bone \"tail\""}));
}

TEST_F(SkeletonComponentTest, TemplateLoadsTheSkeletonByAddress) {
    auto tpl = ObjectTemplate::Parse(R"({"name": "Crab", "components": [
        {"type": "SkeletonAnimation", "skeleton": "Skeletons/Fixture", "animation": "half", "loop": true,
         "skin": "Damaged", "timeScale": 2, "color": "#ff000080"},
        {"type": "SkeletonRenderer", "sortingOrder": 4, "sortingLayer": "Enemy"}]})",
                                     "Crab.prefab.json");
    ASSERT_TRUE(tpl) << tpl.Error().Text();
    SceneObject* obj = (*tpl)->Instantiate();
    ASSERT_NE(obj, nullptr);
    auto* anim = obj->GetComponent<SkeletonAnimation>();
    ASSERT_NE(anim, nullptr);
    // Asked for at once (as an animation controller does): the load finishes now.
    anim->Initialize(false);
    ASSERT_TRUE(anim->Valid());
    EXPECT_EQ(anim->GetSkeleton()->Skin()->Name(), "Damaged");
    EXPECT_EQ(anim->GetSkeleton()->GetColor().r, 1);
    // The last two hex digits of the colour are alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(anim->GetSkeleton()->GetColor().a, 128 / 255.0f, 1e-4f);
    EXPECT_FLOAT_EQ(anim->AnimationState()->TimeScale, 2);
    auto* renderer = obj->GetComponent<SkeletonRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->SortingOrder(), 4);
    EXPECT_EQ(renderer->SortingLayerName(), "Enemy");
    EXPECT_NE(std::find(Renderable::Live().begin(), Renderable::Live().end(), renderer),
              Renderable::Live().end());
    int completes = 0;
    anim->AnimationState()->OnComplete = [&](SkeletonTrackEntry&) { ++completes; };
    for (int i = 0; i < 30; ++i)
        app->Step();
    // 30 frames at time scale 2 cover 1 s, two loops of the 0.5 s animation.
    EXPECT_EQ(completes, 2); // twice as fast
    SceneObject::DestroyImmediate(obj);
    // The renderer is gone by now; its pointer serves as an address to search for and must not be
    // followed.
    EXPECT_EQ(std::find(Renderable::Live().begin(), Renderable::Live().end(), renderer),
              Renderable::Live().end());
}

TEST_F(SkeletonComponentTest, BadSkeletonAddressLogsAndStaysEmpty) {
    // The store reports the failed load, and the component says which skeleton it could not get.
    testsupport::ExpectErrors logs({"Skeletons/Broken", "Skeletons/Missing"});
    for (const char* address : {"Skeletons/Broken", "Skeletons/Missing"}) {
        SceneObject* obj = SceneObject::Create("Figure");
        auto* anim = obj->AddComponent<SkeletonAnimation>();
        anim->Load(address);
        app->Step();
        app->Step();
        EXPECT_FALSE(anim->Valid()) << address;
        // Initialize finishes a pending load, so calling it here shows that a failed load does not
        // yield a skeleton later either.
        anim->Initialize(false);
        EXPECT_EQ(anim->GetSkeleton(), nullptr);
    }
    EXPECT_TRUE(
        logs.Has(LogLevel::Error, {"Skeletons/Broken.skel.json", "bones[0].name: expected a string"}));
    EXPECT_TRUE(logs.Has(LogLevel::Error, {"Skeletons/Missing"}));
}

TEST_F(SkeletonComponentTest, ALoadLandingAfterItsOwnerIsGoneIsDropped) {
    SceneObject* gone = SceneObject::Create("Gone");
    gone->AddComponent<SkeletonAnimation>()->Load("Skeletons/Fixture");
    // Shares the load, so the entry and the gone one's completion outlive it.
    auto* kept = SceneObject::Create("Kept")->AddComponent<SkeletonAnimation>();
    kept->Load("Skeletons/Fixture");
    // Destroyed before a single frame has run, so the shared load completes in the steps below
    // with one of its two requesters gone. The survivor must still get its skeleton.
    SceneObject::DestroyImmediate(gone);
    app->Step();
    app->Step();
    EXPECT_TRUE(kept->Valid());
}

} // namespace
