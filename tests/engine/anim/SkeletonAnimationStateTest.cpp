/*
 * Plays the fixture's animations on a skeleton without any application and checks callbacks,
 * mixing, queues and tracks by frame number. Player owns the data, the skeleton and the state; its
 * Frames method advances the state and applies it to the skeleton, and the state's callbacks write
 * text lines into a log. Tests compare those lines, filtered by type through Lines, or read bone
 * values after a number of frames. Bone values include the setup pose: "body" rests at x 1, turned
 * 90 degrees, and "arm" at x 2.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimationState.h"
#include "engine/anim/SkeletonFixture.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Drives a state frame by frame and records every callback as "frame type animation[ detail]".
class Player {
public:
    // The callbacks capture this, so a copied or moved Player would log into the old one. Skeleton
    // and state are built from data, which therefore has to stay declared before them.
    Player() : data(LoadFixture()), skeleton(data), state(data) {
        state.OnStart = [this](SkeletonTrackEntry& e) { Note("start", e); };
        state.OnInterrupt = [this](SkeletonTrackEntry& e) { Note("interrupt", e); };
        state.OnEnd = [this](SkeletonTrackEntry& e) { Note("end", e); };
        state.OnComplete = [this](SkeletonTrackEntry& e) { Note("complete", e); };
        state.OnEvent = [this](SkeletonTrackEntry& e, const SkeletonEvent& ev) {
            Note("event", e,
                 ev.Name() + " " + std::to_string(ev.Int) + " " + std::to_string(ev.Float) + " " + ev.String);
        };
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the update, so callbacks from the first update carry frame 1. Changes
            // made between two Frames calls are logged under the last frame that ran.
            ++frame;
            state.Update(FRAME);
            state.Apply(skeleton);
        }
    }
    // The detail of an event ends with its string value, so an event without one leaves a trailing
    // blank in the line, as in "15 event half hit 1 2.500000 ".
    void Note(const char* type, const SkeletonTrackEntry& e, const std::string& detail = "") {
        std::string line = std::to_string(frame) + " " + type + " " + e.Animation()->Name;
        if (!detail.empty())
            line += " " + detail;
        log.push_back(line);
    }
    std::vector<std::string> Lines(const std::string& type) const {
        std::vector<std::string> out;
        for (const auto& l : log)
            if (l.find(" " + type + " ") != std::string::npos)
                out.push_back(l);
        return out;
    }
    const SkeletonBone& Body() const { return *skeleton.FindBone("body"); }

    std::shared_ptr<SkeletonData> data;
    Skeleton skeleton;
    SkeletonAnimationState state;
    int frame = 0;
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST(SkeletonAnimationState, HalfSecondAnimationCompletesOnFrame30AndFiresEventsOnce) {
    Player p;
    p.state.SetAnimation(0, "half", false);
    p.Frames(100);
    EXPECT_EQ(p.Lines("complete"), Lines{"30 complete half"});
    // The event at time 0 fires in the first update, the one at 0.25 s on frame 15 and the one at
    // 0.5 s on frame 30. The 70 frames that follow must not fire any of them again.
    EXPECT_EQ(p.Lines("event"), (Lines{"1 event half done 0 0.000000 start", "15 event half hit 1 2.500000 ",
                                       "30 event half done 0 0.000000 "}));
    // Held on its last pose.
    EXPECT_NEAR(p.skeleton.FindBone("arm")->X, 2 + 1, 1e-4f);
    EXPECT_TRUE(p.state.GetCurrent(0)->IsComplete());
}

TEST(SkeletonAnimationState, LoopingCompletesOncePerLoop) {
    Player p;
    int ownCompletes = 0;
    SkeletonTrackEntry* e = p.state.SetAnimation(0, "half", true);
    // Set on the entry itself, next to the state's callback that Player logs; both have to be
    // called for each loop.
    e->OnComplete = [&](SkeletonTrackEntry&) { ++ownCompletes; };
    p.Frames(90);
    EXPECT_EQ(p.Lines("complete"), (Lines{"30 complete half", "60 complete half", "90 complete half"}));
    EXPECT_EQ(ownCompletes, 3);
    Lines hits;
    for (const auto& l : p.Lines("event"))
        if (l.find(" hit ") != std::string::npos)
            hits.push_back(l.substr(0, l.find(' ')));
    EXPECT_EQ(hits, (Lines{"15", "45", "75"}));
    EXPECT_FALSE(e->IsComplete());
}

TEST(SkeletonAnimationState, MixingCrossFadesOverTheMixDuration) {
    Player p;
    // 0.2 s is 12 frames. "up" puts body at (1, 1) with scale 2; "left" puts it at (0, 0) and has
    // no scale key, so scale fades back to the setup value 1. After 6 frames the values are
    // halfway: 0.5, 0.5 and 1.5.
    p.state.SetMix("up", "left", 0.2f);
    p.state.SetAnimation(0, "up", true);
    p.Frames(1);
    EXPECT_NEAR(p.Body().Y, 1, 1e-4f);
    EXPECT_NEAR(p.Body().ScaleX, 2, 1e-4f);
    p.state.SetAnimation(0, "left", true);
    p.Frames(6); // 0.1 s: half way
    EXPECT_NEAR(p.Body().X, 0.5f, 1e-3f);
    EXPECT_NEAR(p.Body().Y, 0.5f, 1e-3f);
    EXPECT_NEAR(p.Body().ScaleX, 1.5f, 1e-3f);
    EXPECT_TRUE(p.Lines("end").empty());
    p.Frames(6);
    EXPECT_NEAR(p.Body().X, 0, 1e-4f);
    EXPECT_NEAR(p.Body().Y, 0, 1e-4f);
    EXPECT_NEAR(p.Body().ScaleX, 1, 1e-4f);
    EXPECT_EQ(p.Lines("interrupt"), Lines{"1 interrupt up"});
    EXPECT_EQ(p.Lines("end"), Lines{"13 end up"});
    EXPECT_EQ(p.state.GetCurrent(0)->MixingFrom(), nullptr);
}

TEST(SkeletonAnimationState, EmptyAnimationFadesTheTrackToTheSetupPose) {
    Player p;
    p.state.SetAnimation(0, "up", true);
    p.state.SetAnimation(1, "left", true);
    p.Frames(1);
    // The upper track replaces what it keys (translate) and leaves the rest (scale).
    EXPECT_NEAR(p.Body().X, 0, 1e-4f);
    EXPECT_NEAR(p.Body().Y, 0, 1e-4f);
    EXPECT_NEAR(p.Body().ScaleX, 2, 1e-4f);
    // Emptying the upper track fades to what the track below shows, not straight to the setup
    // pose: from (0, 0) of "left" to (1, 1) of "up". Once track 0 is emptied too, body returns to
    // x 1, y 0, scale 1.
    p.state.SetEmptyAnimation(1, 0.2f);
    p.Frames(6);
    EXPECT_NEAR(p.Body().X, 0.5f, 1e-3f);
    EXPECT_NEAR(p.Body().Y, 0.5f, 1e-3f);
    p.Frames(6);
    EXPECT_NEAR(p.Body().X, 1, 1e-4f);
    EXPECT_NEAR(p.Body().Y, 1, 1e-4f);
    p.state.SetEmptyAnimation(0, 0.2f);
    p.Frames(12);
    EXPECT_NEAR(p.Body().X, 1, 1e-4f);
    EXPECT_NEAR(p.Body().Y, 0, 1e-4f);
    EXPECT_NEAR(p.Body().ScaleX, 1, 1e-4f);
    EXPECT_NEAR(p.Body().Rotation, 90, 1e-4f);
}

// A positive delay counts from the start of the running entry: 0.2 s is frame 12. Zero means its
// end less the mix: 0.5 - 0.1 = 0.4 s, frame 24. A negative delay is added to that point: 0.5 - 0
// - 0.1 = 0.4 s, again frame 24.
struct QueueCase {
    const char* name;
    float mix, delay;
    int startFrame;
};

class SkeletonQueue : public ::testing::TestWithParam<QueueCase> {};

TEST_P(SkeletonQueue, AddedAnimationStartsWhenDue) {
    const QueueCase& c = GetParam();
    Player p;
    p.state.SetMix("half", "left", c.mix);
    p.state.SetAnimation(0, "half", false);
    p.state.AddAnimation(0, "left", true, c.delay);
    EXPECT_EQ(p.state.GetCurrent(0)->Animation()->Name, "half");
    p.Frames(c.startFrame - 1);
    EXPECT_EQ(p.state.GetCurrent(0)->Animation()->Name, "half");
    p.Frames(1);
    EXPECT_EQ(p.state.GetCurrent(0)->Animation()->Name, "left");
    EXPECT_EQ(p.Lines("start").back(), std::to_string(c.startFrame) + " start left");
}

INSTANTIATE_TEST_SUITE_P(Cases, SkeletonQueue,
                         ::testing::Values(QueueCase{"AtTheEnd", 0, 0, 30},
                                           QueueCase{"EndLessMix", 0.1f, 0, 24},
                                           QueueCase{"AfterDelay", 0, 0.2f, 12},
                                           QueueCase{"EndPlusNegativeDelay", 0, -0.1f, 24}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SkeletonAnimationState, QueuedEntryCompletesBeforeTheNextStarts) {
    Player p;
    p.state.SetAnimation(0, "half", false);
    p.state.AddAnimation(0, "left", false, 0);
    p.Frames(30);
    EXPECT_EQ(p.log.back(), "30 start left");
    // With no mix set there is no fade, so the old entry ends on the very frame the next one
    // starts, just before it. The pose already belongs to "left": x is 1 - 1 = 0.
    EXPECT_EQ(p.log[p.log.size() - 2], "30 end half");
    EXPECT_NEAR(p.Body().X, 0, 1e-4f);
}

struct ScaleCase {
    float stateScale, entryScale;
    int completeFrame;
};

TEST(SkeletonAnimationState, TimeScalesOfStateAndEntryMultiply) {
    // The completion frame is 30 divided by the product of both scales: 0.5 x 1 gives 60, 0.25 x 4
    // gives 30 again.
    const ScaleCase cases[] = {{1, 1, 30}, {1, 2, 15}, {0.5f, 1, 60}, {2, 0.5f, 30}, {0.25f, 4, 30}};
    for (const ScaleCase& c : cases) {
        Player p;
        p.state.TimeScale = c.stateScale;
        p.state.SetAnimation(0, "half", false)->TimeScale = c.entryScale;
        p.Frames(100);
        EXPECT_EQ(p.Lines("complete"), Lines{std::to_string(c.completeFrame) + " complete half"})
            << c.stateScale << " x " << c.entryScale;
    }
    Player frozen;
    frozen.state.SetAnimation(0, "half", false)->TimeScale = 0;
    frozen.Frames(100);
    EXPECT_TRUE(frozen.Lines("complete").empty());
}

TEST(SkeletonAnimationState, CallbacksMayChangeTheTrack) {
    Player p;
    SkeletonTrackEntry* e = p.state.SetAnimation(0, "half", false);
    e->OnComplete = [&](SkeletonTrackEntry&) { p.state.SetAnimation(0, "turn", true); };
    // Replaces the logging callback of Player, so this test gets no "end" lines. The name check
    // keeps the end of other entries from starting "left" again.
    p.state.OnEnd = [&](SkeletonTrackEntry& ended) {
        // Another change from inside a callback of the first one.
        if (ended.Animation()->Name == "half")
            p.state.SetAnimation(1, "left", false);
    };
    p.Frames(31);
    EXPECT_EQ(p.state.GetCurrent(0)->Animation()->Name, "turn");
    EXPECT_EQ(p.state.GetCurrent(1)->Animation()->Name, "left");
    p.state.ClearTracks();
    EXPECT_EQ(p.state.GetCurrent(0), nullptr);
    p.Frames(1);
    EXPECT_NEAR(p.Body().Rotation, 90, 1e-4f);
    EXPECT_NEAR(p.Body().X, 1, 1e-4f);
}

TEST(SkeletonAnimationState, ReplacingAnEntryBeforeItRanSkipsItsFade) {
    Player p;
    p.state.DefaultMix = 0.2f;
    p.state.SetAnimation(0, "up", true);
    p.Frames(1);
    p.state.SetAnimation(0, "left", true);
    p.state.SetAnimation(0, "turn", true); // "left" never ran: "turn" fades from "up"
    EXPECT_EQ(p.state.GetCurrent(0)->MixingFrom()->Animation()->Name, "up");
    // Only "left" has ended; "up" has no end line yet because "turn" is still fading from it.
    EXPECT_EQ(p.Lines("end"), Lines{"1 end left"});
}

TEST(SkeletonAnimationState, UnknownAnimationOrTrackIsRefusedWithAnError) {
    Player p;
    p.state.SetAnimation(0, "up", true);
    testsupport::ExpectErrors logs({"no animation \"fly\"", "no track"});
    EXPECT_EQ(p.state.SetAnimation(0, "fly", true), nullptr);
    EXPECT_TRUE(logs.Has(LogLevel::Error, {"Fixture.skel.json", "no animation \"fly\""}));
    EXPECT_EQ(p.state.SetAnimation(3, "up", true), nullptr);
    EXPECT_EQ(p.state.AddAnimation(-1, "up", true, 0), nullptr);
    EXPECT_TRUE(logs.Has(LogLevel::Error, {"no track 3"}));
    EXPECT_TRUE(logs.Has(LogLevel::Error, {"no track -1"}));
    EXPECT_EQ(p.state.GetCurrent(0)->Animation()->Name, "up");
}

TEST(SkeletonAnimationState, EntriesArePooled) {
    Player p;
    std::vector<const SkeletonTrackEntry*> seen;
    for (int i = 0; i < 50; ++i) {
        seen.push_back(p.state.SetAnimation(0, i % 2 ? "up" : "left", true));
        p.Frames(1);
    }
    // Sorted first because std::unique drops only neighbouring duplicates. What remains is the
    // number of distinct addresses among 50 entries; the pointers are compared but not followed,
    // since their entries may have been reused.
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    EXPECT_LE(seen.size(), 8u);
}

} // namespace
