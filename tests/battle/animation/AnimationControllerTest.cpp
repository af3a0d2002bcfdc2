/*
 * Drives an AnimationController one frame at a time over small in-memory tables and checks which
 * row runs on which track, when its cues fire and where effects are placed. The controller, role,
 * skeleton and the shared g_cues, g_frame and g_paused come from the test support. A cue reads as
 * kind, id and frame: 'e' for an effect started, 's' for a sound, 'r' for an effect given back. At
 * 60 frames a second 250 ms is frame 15, while time 0 fires on frame 1.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "battle/animation/AnimationController.h"
#include "battle/animation/AnimationHelper.h"
#include "engine/anim/SkeletonAnimationState.h"
#include "engine/anim/SkeletonTrackEntry.h"
#include "support/LogCapture.h"
#include "tests/battle/animation/AnimationTestSupport.h"

using namespace animtest;

namespace {

// Effect pairs with EffectTime, and Sound with SoundTime, by position; times and durations are in
// milliseconds. 106 and 107 differ only in IsResetDefault, 108 chains to a row that names another
// track, and 301 to 303 form a ring. The tests rely on these shapes, so add new rows instead of
// altering them.
constexpr const char* ANIMATIONS = R"([
  {"ID": 101, "Track": 1, "AnimationName": "half", "Duration": 500, "NextAnimation": 102},
  {"ID": 102, "Track": 1, "AnimationName": "turn", "Duration": 1000, "IsLoop": true},
  {"ID": 103, "Track": 2, "AnimationName": "blink", "Duration": 500,
   "Effect": "1,2,1", "EffectTime": "0,250,400", "Sound": "7,8", "SoundTime": "100,450"},
  {"ID": 104, "Track": 2, "AnimationName": "blink", "Duration": 500, "Effect": "1,2,3", "EffectTime": "0,100"},
  {"ID": 105, "Track": 0, "AnimationName": "turn", "Duration": 1000, "IsLoop": true,
   "Effect": "1", "EffectTime": "0", "Sound": "9", "SoundTime": "500"},
  {"ID": 106, "Track": 0, "AnimationName": "half", "Duration": 500, "IsResetDefault": true},
  {"ID": 107, "Track": 0, "AnimationName": "half", "Duration": 500},
  {"ID": 108, "Track": 0, "AnimationName": "half", "Duration": 500, "NextAnimation": 109},
  {"ID": 109, "Track": 2, "AnimationName": "turn", "Duration": 1000, "IsLoop": true},
  {"ID": 301, "Track": 0, "AnimationName": "half", "Duration": 500, "NextAnimation": 302},
  {"ID": 302, "Track": 0, "AnimationName": "half", "Duration": 500, "NextAnimation": 303,
   "Effect": "1,2,99", "EffectTime": "0,0,0", "Sound": "7", "SoundTime": "0"},
  {"ID": 303, "Track": 0, "AnimationName": "half", "Duration": 500, "NextAnimation": 301,
   "Effect": "2,1", "EffectTime": "0,0", "Sound": "7,8", "SoundTime": "0,0"}
])";

// Effect 1's 300 ms do not end it early here: started on frame 1 by row 103, it is given back on
// frame 30, when the row ends.
constexpr const char* EFFECTS = R"([
  {"ID": 1, "AssetAddress": "Effects/Spark", "Duration": 300, "HierachyType": 1, "PositionOffset": "0.5,0.25",
   "RotationOffset": 30, "FollowBoneName": ""},
  {"ID": 2, "AssetAddress": "Effects/Ring", "Duration": 0, "HierachyType": 4, "PositionOffset": "",
   "RotationOffset": 0, "FollowBoneName": ""},
  {"ID": 3, "AssetAddress": "Effects/Smoke", "Duration": 0, "HierachyType": 3, "PositionOffset": "0,1",
   "RotationOffset": 0, "FollowBoneName": "arm"}
])";

class AnimationControllerTest : public AnimationTest {
protected:
    // If loading the tables fails, googletest skips the test body, so no test runs on a half-built
    // controller.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartWith(ANIMATIONS, EFFECTS)); }
};

std::vector<Cue> Cues(std::initializer_list<Cue> cues) {
    return cues;
}

TEST_F(AnimationControllerTest, HalfSecondRowEndsOnFrame30AndChainsToItsNext) {
    controller->PlayAnimation(101);
    // 500 ms is 30 frames: after 29 the row is at about 483 ms, and the next frame ends it.
    Frames(29);
    EXPECT_TRUE(Track(1).IsPlayAnimation(101));
    EXPECT_EQ(SkeletonTrackName(1), "half");
    Frames(1);
    EXPECT_TRUE(Track(1).IsPlayAnimation(102));
    EXPECT_EQ(SkeletonTrackName(1), "turn");
    EXPECT_FLOAT_EQ(Track(1).ElapsedTime(), 0);
    EXPECT_EQ(controller->Track(0), nullptr);
}

TEST_F(AnimationControllerTest, CuesFireOnceEachOnTheirFrames) {
    struct Case {
        int row;
        std::vector<Cue> cues; // over 45 frames
    };
    const Case cases[] = {
        // 0, 250 and 400 ms are frames 1, 15 and 24; the row's end hands its effects back.
        {103, Cues({{'e', 1, 1},
                    {'s', 7, 6},
                    {'e', 2, 15},
                    {'e', 1, 24},
                    {'s', 8, 27},
                    {'r', 1, 30},
                    {'r', 2, 30},
                    {'r', 1, 30}})},
        // Three effects and two times: the two that pair play.
        {104, Cues({{'e', 1, 1}, {'e', 2, 6}, {'r', 1, 30}, {'r', 2, 30}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // One controller serves both cases, so the record and the frame counter start anew; 45
        // frames run 15 past the row's end to catch late cues.
        g_cues.clear();
        g_frame = 0;
        controller->PlayAnimation(c.row);
        Frames(45);
        EXPECT_EQ(g_cues, c.cues);
        EXPECT_FALSE(Track(2).IsPlaying());
    }
}

TEST_F(AnimationControllerTest, LoopingRowFiresItsCuesAgainEachLoop) {
    controller->PlayAnimation(105);
    Frames(150);
    // The 1000 ms loop is 60 frames: the cue at 0 comes on 1, 61 and 121, the one at 500 ms on 30,
    // 90 and 150. Each loop's end gives the effect back before the next loop starts it again.
    EXPECT_EQ(g_cues, Cues({{'e', 1, 1},
                            {'s', 9, 30},
                            {'r', 1, 60},
                            {'e', 1, 61},
                            {'s', 9, 90},
                            {'r', 1, 120},
                            {'e', 1, 121},
                            {'s', 9, 150}}));
    EXPECT_TRUE(Track(0).IsPlayAnimation(105));
}

TEST_F(AnimationControllerTest, ResetDefaultRowBlendsTrackZeroBackToTheSetupPose) {
    struct Case {
        int row;
        bool toEmpty;
        float armX; // 2 in the setup pose, 3 at the end of "half"
    };
    for (const Case c : {Case{106, true, 2}, Case{107, false, 3}}) {
        SCOPED_TRACE(c.row);
        controller->PlayAnimation(c.row);
        Frames(30);
        EXPECT_FALSE(Track(0).IsPlaying());
        const engine::SkeletonTrackEntry* entry = skeleton->AnimationState()->GetCurrent(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Animation() == &engine::SkeletonAnimationState::EmptyAnimation(), c.toEmpty);
        if (c.toEmpty) {
            EXPECT_FLOAT_EQ(entry->MixDuration, AnimationController::RESET_DEFAULT_MIX_SECONDS);
        }
        // 13 frames are about 0.217 s and must cover the whole mix; a longer
        // RESET_DEFAULT_MIX_SECONDS may need more frames here.
        Frames(13);
        EXPECT_NEAR(skeleton->GetSkeleton()->FindBone("arm")->X, c.armX, 1e-4f);
    }
}

TEST_F(AnimationControllerTest, PausedClockFreezesTracksAndCues) {
    controller->PlayAnimation(103);
    Frames(10);
    const float trackTime = skeleton->AnimationState()->GetCurrent(2)->TrackTime;
    g_paused = true;
    Frames(60);
    EXPECT_EQ(g_cues, Cues({{'e', 1, 1}, {'s', 7, 6}}));
    EXPECT_NEAR(Track(2).ElapsedTime(), 10 * FRAME, 1e-5f);
    EXPECT_FLOAT_EQ(skeleton->AnimationState()->GetCurrent(2)->TrackTime, trackTime);
    g_paused = false;
    Frames(20);
    // g_frame counts on through the pause, so what is left moves by 60: 15 becomes 75 and 24
    // becomes 84. The row itself has run 10 + 20 = 30 frames and ends on frame 90.
    EXPECT_EQ(g_cues, Cues({{'e', 1, 1},
                            {'s', 7, 6},
                            {'e', 2, 75},
                            {'e', 1, 84},
                            {'s', 8, 87},
                            {'r', 1, 90},
                            {'r', 2, 90},
                            {'r', 1, 90}}));
}

TEST_F(AnimationControllerTest, RunningRowIsNotRestartedAndAnotherReplacesIt) {
    controller->PlayAnimation(105);
    Frames(10);
    controller->PlayAnimation(105);
    controller->PlayAnimation(0);
    EXPECT_NEAR(Track(0).ElapsedTime(), 10 * FRAME, 1e-5f);
    controller->PlayAnimation(107);
    EXPECT_TRUE(Track(0).IsPlayAnimation(107));
    // Replacing the row gives its effect back at once, still on frame 10, without waiting for the
    // next frame.
    EXPECT_EQ(g_cues, Cues({{'e', 1, 1}, {'r', 1, 10}}));
    {
        testsupport::ExpectErrors errors({"Animation 999 doesn't exist"});
        controller->PlayAnimation(999);
        EXPECT_EQ(errors.Errors(), 1u);
    }
    EXPECT_TRUE(Track(0).IsPlayAnimation(107));
}

// A chained row runs on the track of the row before it; asked for by its id, it starts on the
// track it names, and once running there it is not restarted.
TEST_F(AnimationControllerTest, ARowChainedOntoAnotherTrackStillStartsOnItsOwnWhenAskedFor) {
    controller->PlayAnimation(108);
    Frames(30);
    ASSERT_TRUE(Track(0).IsPlayAnimation(109)) << "chained on track 0";
    EXPECT_EQ(controller->Track(2), nullptr);
    controller->PlayAnimation(109);
    ASSERT_NE(controller->Track(2), nullptr);
    EXPECT_TRUE(Track(2).IsPlayAnimation(109));
    EXPECT_EQ(SkeletonTrackName(2), "turn");
    Frames(5);
    controller->PlayAnimation(109);
    EXPECT_NEAR(Track(2).ElapsedTime(), 5 * FRAME, 1e-5f) << "not restarted";
    // Track 0's 109 began on frame 30, just when track 2's was asked for, so both read 5 frames:
    // the request left the chained copy running.
    EXPECT_NEAR(Track(0).ElapsedTime(), 5 * FRAME, 1e-5f);
}

// The role is at (3, 1), turned 90 degrees and mirrored in x; its skeleton sits at (0, 2) in it,
// and the skeleton's bone "arm" at (1, 2) in the skeleton. The effect starts at (10, 10).
TEST_F(AnimationControllerTest, EffectPlacementForEveryKindOnAMirroredTurnedSkeleton) {
    Frames(1); // the setup pose is applied
    struct Case {
        EnumEffectPos pos;
        engine::Vector2 offset;
        const char* parent; // "", "Role", "Spine" or "arm"
        float x, y;
    };
    const engine::Vector2 offset{0.5f, 0.25f};
    // On the mirrored, turned role a local point (x, y) lands at (3 - y, 1 - x). Root: (0.5, 0.25)
    // gives (2.75, 0.5). SkeletonRoot adds the skeleton's (0, 2) first: (0.5, 2.25) gives (0.75,
    // 0.5). RootPosition and SkeletonRootPosition take only the world point and add the offset
    // unturned: the skeleton's origin is at (1, 1), hence (1.5, 1.25).
    const Case cases[] = {
        {EnumEffectPos::Undefined, offset, "", 10.5f, 10.25f},
        // The offset is taken in the mirrored, turned frame of what the effect sits on.
        {EnumEffectPos::Root, offset, "Role", 2.75f, 0.5f},
        {EnumEffectPos::SkeletonRoot, offset, "Spine", 0.75f, 0.5f},
        // On the bone itself: (1, 2) -> (1, 4) in the role -> mirrored, turned and moved.
        {EnumEffectPos::SkeletonAttachRoot, {0, 0}, "arm", -1, 0},
        {EnumEffectPos::RootPosition, offset, "", 3.5f, 1.25f},
        {EnumEffectPos::SkeletonRootPosition, offset, "", 1.5f, 1.25f},
        {EnumEffectPos::ColliderHit, offset, "", 10.5f, 10.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pos));
        engine::SceneObject* effect = engine::SceneObject::Create("Effect");
        effect->GetTransform().SetLocalPosition({10, 10, 0});
        controller->SetEffectPosition(c.pos, effect, c.offset, 30, "arm");
        const engine::SceneObject* parent = effect->Parent();
        EXPECT_EQ(parent ? parent->Name() : "", c.parent);
        const engine::Vector3 p = effect->GetTransform().Position();
        EXPECT_NEAR(p.x, c.x, 1e-4f);
        EXPECT_NEAR(p.y, c.y, 1e-4f);
        // The rotation is local to the new parent, so it stays 30 even under a mirrored, turned
        // one.
        EXPECT_NEAR(effect->GetTransform().LocalEulerAngles().z, 30, 1e-3f);
    }
    // One follower per bone, under the role.
    engine::Transform* follow = controller->GetFollowRoot("arm");
    EXPECT_EQ(follow, controller->GetFollowRoot("arm"));
    EXPECT_EQ(follow->GetSceneObject()->Parent(), role);
}

// The walk stops when it meets 301 again, and a repeated id adds nothing, so the order is that of
// first mention; effect 99, which has no row, is passed over.
TEST_F(AnimationControllerTest, PreloadingWalksTheChainOnceAndNamesEachAssetOnce) {
    // 301 names nothing, 302 and 303 name the same effects (and one with no row), and 303
    // leads back to 301.
    EXPECT_EQ(AnimationHelper::EffectAddresses(301),
              (std::vector<std::string>{"Effects/Spark", "Effects/Ring"}));
    EXPECT_EQ(AnimationHelper::SoundIDs(301), (std::vector<int>{7, 8}));
    EXPECT_TRUE(AnimationHelper::EffectAddresses(999).empty());
}

} // namespace
