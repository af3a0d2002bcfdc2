/*
 * Runs creature descriptions through SkeletonMaker::MakeText, parses the skeleton text it returns
 * and checks the result by posing it. The path is the same in most tests: description, skeleton
 * text, SkeletonData, then a Skeleton that a SkeletonAnimationState moves to a given time. Known
 * motions are compared with hand-worked values, and pairs of motions with the two motions posed
 * alone. Bad descriptions must fail with the file name and the field. The last test remakes the
 * skeletons in the content folder and compares them with the files stored there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimationState.h"
#include "engine/anim/SkeletonMaker.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps line endings as they are on disk, which the byte-for-byte comparison at the
// end needs. A file that cannot be opened reads as empty text.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The parts form a tree, with seg1, seg2 and hook as a chain for the wiggle to run along. Only
// "move" states its duration; the others leave it to be worked out from their motions.
const char* CREATURE = R"({
  "name": "Critter",
  "parts": [
    { "name": "body", "shape": "ellipse", "size": [1, 0.6], "color": "#336699", "outline": "#000000" },
    { "name": "arm", "shape": "rect", "size": [0.5, 0.1], "parent": "body", "offset": [0.5, 0], "anchor": [0.25, 0] },
    { "name": "seg1", "shape": "roundedRect", "size": [0.3, 0.2], "parent": "body", "offset": [-0.5, 0] },
    { "name": "seg2", "shape": "circle", "size": 0.2, "parent": "seg1", "offset": [-0.3, 0] },
    { "name": "hook", "shape": "none", "parent": "seg2" },
    { "name": "back", "shape": "polygon", "points": [[0, 0], [0.2, 0], [0.1, 0.3]], "parent": "body", "layer": -1 }
  ],
  "skins": { "Damaged": { "body": { "color": "#993333" } } },
  "animations": {
    "idle": { "motions": [ { "type": "bob", "part": "body", "amplitude": 0.1, "period": 1 },
                           { "type": "pulse", "part": "arm", "amplitude": 0.2, "period": 1 },
                           { "type": "wiggle", "part": "seg1", "amplitude": 10, "period": 1, "lag": 0.25 } ],
              "events": [ { "time": 0.5, "name": "step", "int": 2 } ] },
    "move": { "duration": 2, "motions": [ { "type": "sway", "part": "arm", "amplitude": 30, "period": 1 },
                                          { "type": "spin", "part": "seg2", "period": 2 } ] },
    "attack": { "motions": [ { "type": "lunge", "part": "body", "distance": 0.5, "direction": [0, 2], "duration": 0.4 } ] },
    "hit": { "motions": [ { "type": "flash", "color": "#ff0000", "duration": 0.2 } ] },
    "die": { "motions": [ { "type": "fall", "distance": 1, "angle": 90, "duration": 1 }, { "type": "fade", "duration": 1 } ] }
  }
})";

// Keeps the parsed data next to the skeleton built from it. Members are destroyed in reverse
// order, so the skeleton goes first and the data after it.
struct Posed {
    std::shared_ptr<SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
};

// Makes the creature anew on each call and returns it posed at the given time, so no check sees
// state left by an earlier one.
Posed Pose(const char* animation, float time) {
    auto text = SkeletonMaker::MakeText(CREATURE, "Critter.creature.json");
    // EXPECT is used here because gtest's ASSERT macros return without a value and so do not
    // compile in a function that returns one.
    EXPECT_TRUE(text) << text.Error().Text();
    Posed p;
    auto data = SkeletonData::Parse(text ? *text : std::string(), "Critter.skel.json");
    EXPECT_TRUE(data) << data.Error().Text();
    p.data = data ? *data : nullptr;
    p.skeleton = std::make_unique<Skeleton>(p.data);
    SkeletonAnimationState state(p.data);
    state.SetAnimation(0, animation, true);
    // The order matters: Update moves the clock, Apply writes the pose for that time into the
    // bones and slots, and UpdateWorldTransform then works out world values from the local ones.
    state.Update(time);
    state.Apply(*p.skeleton);
    p.skeleton->UpdateWorldTransform();
    return p;
}

TEST(SkeletonMaker, MakesBonesSlotsSkinsAndNamedAnimations) {
    Posed p = Pose("idle", 0);
    const SkeletonData& d = *p.data;
    EXPECT_EQ(d.Name, "Critter");
    ASSERT_EQ(d.Bones.size(), 7u); // root + parts
    // Parents are compared through name lookups, so the check does not depend on the order in
    // which the bones are written.
    EXPECT_EQ(d.Bones[d.FindBoneIndex("seg2")].ParentIndex, d.FindBoneIndex("seg1"));
    EXPECT_EQ(d.Slots.size(), 5u);           // "hook" is a bone only
    EXPECT_EQ(d.Slots.front().Name, "back"); // lower layer draws first
    for (const char* name : {"idle", "move", "attack", "hit", "die"})
        EXPECT_NE(d.FindAnimation(name), nullptr) << name;
    EXPECT_FLOAT_EQ(d.FindAnimation("move")->Duration, 2);
    // No duration is given for "attack", so the 0.4 comes from its single lunge.
    EXPECT_FLOAT_EQ(d.FindAnimation("attack")->Duration, 0.4f);
    ASSERT_EQ(d.FindAnimation("idle")->Events.size(), 1u);
    EXPECT_EQ(d.FindAnimation("idle")->Events[0].Int, 2);
    ASSERT_TRUE(p.skeleton->SetSkin("Damaged"));
    // The skin's colour is #993333, so red is 0x99 = 153, and 153 / 255 = 0.6.
    EXPECT_NEAR(p.skeleton->FindSlot("body")->Attachment->Fill.r, 0x99 / 255.0f, 1e-4f);
    // The skin entry names a colour and nothing else, so the outline still has to come from the
    // part itself.
    EXPECT_GT(p.skeleton->FindSlot("body")->Attachment->OutlineWidth, 0);
}

TEST(SkeletonMaker, MotionsMoveTheirParts) {
    // With a period of 1 s the bob peaks a quarter of the way in, at +0.1, and is at its lowest,
    // -0.1, at three quarters. The body has no offset, so these are its whole local Y.
    EXPECT_NEAR(Pose("idle", 0.25f).skeleton->FindBone("body")->Y, 0.1f, 1e-3f);
    EXPECT_NEAR(Pose("idle", 0.75f).skeleton->FindBone("body")->Y, -0.1f, 1e-3f);
    // A pulse scales around 1: amplitude 0.2 at its peak gives 1 + 0.2 = 1.2.
    EXPECT_NEAR(Pose("idle", 0.25f).skeleton->FindBone("arm")->ScaleX, 1.2f, 1e-3f);
    {
        // Each segment of a wiggle trails its parent by the lag.
        Posed w = Pose("idle", 0.5f);
        // The wiggle is a sine of 10 degrees and period 1, asked for on seg1 only, yet it runs
        // down the chain. At 0.5 s seg1 is at 10 * sin(180°) = 0. seg2 is 0.25 s behind, so it
        // shows 10 * sin(90°) = 10, and hook, 0.5 s behind, is still at 0.
        EXPECT_NEAR(w.skeleton->FindBone("seg1")->Rotation, 0, 1e-3f);
        EXPECT_NEAR(w.skeleton->FindBone("seg2")->Rotation, 10, 1e-3f);
        EXPECT_NEAR(w.skeleton->FindBone("hook")->Rotation, 0, 1e-3f);
    }
    EXPECT_NEAR(Pose("move", 0.25f).skeleton->FindBone("arm")->Rotation, 30, 1e-3f);
    // A spin with a period of 2 s has made half a turn after 1 s.
    EXPECT_NEAR(Pose("move", 1).skeleton->FindBone("seg2")->Rotation, 180, 1e-3f);
    {
        Posed a = Pose("attack", 0.2f); // strike: the full distance along the direction
        // The direction in the description is [0, 2], of length 2. It counts as a direction only:
        // the body moves 0.5 along Y, not 1, and not at all along X.
        EXPECT_NEAR(a.skeleton->FindBone("body")->X, 0, 1e-3f);
        EXPECT_NEAR(a.skeleton->FindBone("body")->Y, 0.5f, 1e-3f);
        // Taken just before the 0.4 s end, so the result does not hang on how the end of the
        // animation is handled; the wider tolerance allows for the small distance still to go.
        EXPECT_NEAR(Pose("attack", 0.399f).skeleton->FindBone("body")->Y, 0, 1e-2f);
    }
    // The flash names no part, yet the arm is tinted. Halfway through its 0.2 s the tint is the
    // full flash colour, and at the end it is back to white.
    EXPECT_EQ(Pose("hit", 0.1f).skeleton->FindSlot("arm")->Tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Pose("hit", 0.2f).skeleton->FindSlot("arm")->Tint, Color::White());
    {
        Posed d = Pose("die", 0.999f);
        // A fall without a part moves the root and with it the whole creature: distance 1 means Y
        // goes down to -1 while the root turns by 90 degrees. The sample lies 1 ms before the end,
        // hence the loose tolerances.
        EXPECT_NEAR(d.skeleton->FindBone("root")->Y, -1, 1e-2f);
        EXPECT_NEAR(d.skeleton->FindBone("root")->Rotation, 90, 1);
        for (const SkeletonSlot& s : d.skeleton->Slots())
            EXPECT_LT(s.Tint.a, 0.01f) << s.Data->Name;
    }
}

// Each row breaks one rule of the description format, and the message must lead the writer of the
// description to the spot.
TEST(SkeletonMaker, BadDescriptionsNameTheFileAndField) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The text before the first '[' is 9 bytes long, so bracket number k stands at byte 8 + k. The
    // outer object is level 1, which puts bracket k at level k + 1. Level 129 is the first one too
    // deep: k = 128, at byte 136, the offset the table expects.
    const std::string tooDeep = "{\"name\": " + std::string(200, '[') + std::string(200, ']') + "}";
    // The table holds plain pointers, one of them into tooDeep, so that string has to outlive the
    // table and stay unchanged.
    const Case cases[] = {
        {"[1]", "Bad.creature.json: (root): expected an object"},
        {"{\"name\": \"x\", \"parts\": []", "Bad.creature.json: not valid JSON"},
        {tooDeep.c_str(), "Bad.creature.json: nested deeper than 128 at byte 136"},
        {R"({"name": "x", "animations": {}})", "parts: expected a list"},
        {R"({"name": "x", "parts": [{"name": "a", "parent": "b"}], "animations": {"i": {}}})",
         "parts[0].parent: no part \"b\" before this one"},
        {R"({"name": "x", "parts": [{"name": "a", "shape": "star"}], "animations": {"i": {}}})",
         "parts[0].shape: unknown shape \"star\""},
        {R"({"name": "x", "parts": [{"name": "a"}, {"name": "a"}], "animations": {"i": {}}})",
         "parts[1].name: part \"a\" is defined twice"},
        {R"({"name": "x", "parts": [{"name": "a"}], "animations": {"i": {"motions": [{"type": "hop"}]}}})",
         "animations.i.motions[0].type: unknown motion \"hop\""},
        {R"({"name": "x", "parts": [{"name": "a"}], "animations": {"i": {"motions": [{"type": "bob", "part": "z"}]}}})",
         "animations.i.motions[0].part: no part \"z\""},
        {R"({"name": "x", "parts": [{"name": "a"}], "animations": {"i": {"motions": [{"type": "bob", "period": 0}]}}})",
         "animations.i.motions[0].period: must be above 0"},
        {R"({"name": "x", "parts": [{"name": "a"}], "animations": {"i": {"motions": [{"type": "flash", "color": "#f00"}]}}})",
         "animations.i.motions[0].color: expected \"#rrggbb\""},
        {R"({"name": "x", "parts": [{"name": "a"}], "animations": {"i": {"events": [{"name": "e", "time": 5}]}}})",
         "animations.i.events[0].time: must be within the animation"},
        {R"({"name": "x", "parts": [{"name": "a", "shape": "circle", "size": 0}], "animations": {"i": {}}})",
         "does not read back"},
    };
    for (const Case& c : cases) {
        auto made = SkeletonMaker::MakeText(c.text, "Bad.creature.json");
        ASSERT_FALSE(made) << c.text;
        std::string error = made.Error().Text();
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << "\n" << error;
        // This holds for the zero-size circle too. Its message says that the result does not read
        // back, but it must still carry the name of the description.
        EXPECT_EQ(error.rfind("Bad.creature.json: ", 0), 0u) << error;
    }
}

// Two motions on one property combine into one ascending timeline whose pose is the two
// poses put together: offsets and angles add, scales and tints multiply.
TEST(SkeletonMaker, OverlappingMotionsCombine) {
    // The name is also the stem of three animation names: the pair under the name itself, and the
    // single motions with "1" and "2" added.
    struct Case {
        const char* name;
        const char* first;
        const char* second;
    };
    // The two motions of a pair differ in period or length, so their keys mostly fall at different
    // times and have to be merged. They also need a shared target: the wiggle on "body" reaches
    // "tail", where the sway works, and the fade covers the tail that the flash tints.
    const Case cases[] = {
        {"bobLunge", R"({"type": "bob", "part": "body", "amplitude": 0.1, "period": 0.5})",
         R"({"type": "lunge", "part": "body", "distance": 0.5, "direction": [1, 1], "duration": 0.4})"},
        {"swayWiggle", R"({"type": "sway", "part": "tail", "amplitude": 20, "period": 0.8})",
         R"({"type": "wiggle", "part": "body", "amplitude": 10, "period": 1, "lag": 0.2})"},
        {"pulsePulse", R"({"type": "pulse", "part": "body", "amplitude": 0.1, "period": 1})",
         R"({"type": "pulse", "part": "body", "amplitude": 0.2, "period": 0.3})"},
        {"fallSpin", R"({"type": "fall", "distance": 1, "angle": 90, "duration": 0.9})",
         R"({"type": "spin", "period": 2, "turns": 1})"},
        {"fadeFlash", R"({"type": "fade", "duration": 1})",
         R"({"type": "flash", "part": "tail", "color": "#ff4040", "duration": 0.5, "times": 2})"},
    };
    // The body's offset and the tail's rotation are not zero on purpose of the sums below: a setup
    // value counted twice, or dropped, then shows up as a difference.
    nlohmann::json description = nlohmann::json::parse(R"({
      "name": "Overlap",
      "parts": [
        { "name": "body", "shape": "ellipse", "size": [1, 0.6], "offset": [0.2, 0.1] },
        { "name": "tail", "shape": "rect", "parent": "body", "offset": [-0.5, 0], "rotation": 15 },
        { "name": "tip", "shape": "circle", "size": 0.2, "parent": "tail", "offset": [-0.3, 0] } ],
      "animations": {} })");
    // Each pair together, and each motion alone, all over the same second.
    for (const Case& c : cases) {
        auto first = nlohmann::json::parse(c.first), second = nlohmann::json::parse(c.second);
        auto& anims = description["animations"];
        // In these nested braces a list of pairs that start with a string becomes a JSON object,
        // while {first, second} holds two objects and becomes an array. The fixed duration of 1
        // gives the pair and the single motions the same length, although a spin's period of 2 is
        // longer and a lunge of 0.4 is shorter.
        anims[c.name] = {{"duration", 1}, {"motions", {first, second}}};
        anims[std::string(c.name) + "1"] = {{"duration", 1}, {"motions", {first}}};
        anims[std::string(c.name) + "2"] = {{"duration", 1}, {"motions", {second}}};
    }
    auto text = SkeletonMaker::MakeText(description.dump(), "Overlap.creature.json");
    ASSERT_TRUE(text) << text.Error().Text();
    auto parsed = SkeletonData::Parse(*text, "Overlap.skel.json");
    ASSERT_TRUE(parsed) << parsed.Error().Text();
    std::shared_ptr<SkeletonData> data = *parsed;

    // Strictly ascending: two keys at the same time fail, as merged timelines could produce where
    // both motions have a key. Lists of zero or one key pass.
    auto ascending = [](const auto& keys) {
        for (size_t i = 1; i < keys.size(); ++i)
            if (!(keys[i - 1].Time < keys[i].Time))
                return false;
        return true;
    };
    for (const SkeletonAnimationData& a : data->Animations) {
        for (const SkeletonBoneTimeline& t : a.BoneTimelines)
            EXPECT_TRUE(ascending(t.Keys)) << a.Name << ": " << data->Bones[t.BoneIndex].Name;
        for (const SkeletonColorTimeline& t : a.ColorTimelines)
            EXPECT_TRUE(ascending(t.Keys)) << a.Name << ": " << data->Slots[t.SlotIndex].Name;
    }

    // Each sample gets a new skeleton and state, so nothing carries over between times or
    // animations. World transforms are left out because the checks below read local values and
    // tints.
    auto pose = [&](const std::string& animation, float time) {
        auto skeleton = std::make_unique<Skeleton>(data);
        SkeletonAnimationState state(data);
        state.SetAnimation(0, animation, false);
        state.Update(time);
        state.Apply(*skeleton);
        return skeleton;
    };
    // Brings a difference of angles into -180 to 180, so that turns which look the same compare
    // equal: 350 against -10 gives 360, which becomes 0.
    auto angle = [](float a, float b) { return std::remainder(a - b, 360.0f); };
    for (const Case& c : cases) {
        // The times include some after a motion has ended, such as 0.5 for the 0.4 s lunge and
        // 0.95 for the 0.9 s fall, where the other motion carries on alone.
        for (float time : {0.06f, 0.12f, 0.2f, 0.33f, 0.5f, 0.77f, 0.95f}) {
            auto both = pose(c.name, time);
            auto one = pose(std::string(c.name) + "1", time);
            auto two = pose(std::string(c.name) + "2", time);
            for (size_t i = 0; i < data->Bones.size(); ++i) {
                const SkeletonBoneData& setup = data->Bones[i];
                // All three skeletons share the same data, so one index means the same bone in
                // each.
                const SkeletonBone &b = both->Bones()[i], &p = one->Bones()[i], &q = two->Bones()[i];
                std::string where = std::string(c.name) + " at " + std::to_string(time) + ": " + setup.Name;
                // Both single poses already contain the setup value, so the sum has it twice and
                // one is taken off. With a setup X of 0.2 and a lunge that adds 0.1, the poses are
                // 0.2 and 0.3, and 0.2 + 0.3 - 0.2 = 0.3.
                EXPECT_NEAR(b.X, p.X + q.X - setup.X, 1e-3f) << where;
                EXPECT_NEAR(b.Y, p.Y + q.Y - setup.Y, 1e-3f) << where;
                EXPECT_NEAR(angle(b.Rotation, p.Rotation + q.Rotation - setup.Rotation), 0, 0.05f) << where;
                // No part is given a scale, so the setup scale is 1 and needs no correction.
                // Scales of 1.1 and 1.2 must give 1.32, not the 1.3 that adding the changes would
                // give.
                EXPECT_NEAR(b.ScaleX, p.ScaleX * q.ScaleX, 1e-3f) << where;
                EXPECT_NEAR(b.ScaleY, p.ScaleY * q.ScaleY, 1e-3f) << where;
            }
            for (size_t i = 0; i < data->Slots.size(); ++i) {
                const Color &b = both->Slots()[i].Tint, &p = one->Slots()[i].Tint, &q = two->Slots()[i].Tint;
                std::string where =
                    std::string(c.name) + " at " + std::to_string(time) + ": " + data->Slots[i].Name;
                // Tints multiply per channel: a fade at alpha 0.5 over a flash at alpha 1 leaves
                // 0.5.
                EXPECT_NEAR(b.r, p.r * q.r, 5e-3f) << where;
                EXPECT_NEAR(b.g, p.g * q.g, 5e-3f) << where;
                EXPECT_NEAR(b.b, p.b * q.b, 5e-3f) << where;
                EXPECT_NEAR(b.a, p.a * q.a, 5e-3f) << where;
            }
        }
    }
}

// The committed skeletons are what the tool makes of the committed descriptions.
TEST(SkeletonMaker, ContentSkeletonsAreUpToDate) {
    fs::path folder = fs::path(GAME_SOURCE_DIR) / "content" / "Skeletons";
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        const std::string suffix = ".creature.json";
        // The length test comes first because size() is unsigned: for a shorter name the
        // subtraction would wrap round to a huge position. It also passes over a file called just
        // ".creature.json".
        if (name.size() <= suffix.size() ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        // "Critter.creature.json" is paired with "Critter.skel.json" in the same folder.
        fs::path skel = folder / (name.substr(0, name.size() - suffix.size()) + ".skel.json");
        auto made = SkeletonMaker::MakeText(ReadText(entry.path()), name);
        ASSERT_TRUE(made) << made.Error().Text();
        // Compares whole texts, so a change in number format or key order in the maker's output
        // counts as stale too. A skeleton file that does not exist reads as empty and fails here
        // as well.
        EXPECT_EQ(*made, ReadText(skel)) << skel << " is stale: run make_skeleton on " << name;
        auto data = SkeletonData::Parse(*made, skel.filename().string());
        ASSERT_TRUE(data) << data.Error().Text();
        auto description = nlohmann::json::parse(ReadText(entry.path()));
        // The names come from the description itself, so an animation lost on the way is noticed.
        for (auto it = description["animations"].begin(); it != description["animations"].end(); ++it)
            EXPECT_NE((*data)->FindAnimation(it.key()), nullptr) << name << ": " << it.key();
        ++checked;
    }
    // Without this the test would pass in a folder where no description was found.
    EXPECT_GE(checked, 3);
}

} // namespace
