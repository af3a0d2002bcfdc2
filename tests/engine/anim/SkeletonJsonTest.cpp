/*
 * Feeds skeleton JSON text to SkeletonData::Parse and checks both outcomes. The good fixture must
 * load with its bones, slots, skins and animations linked up. A table then damages one spot per
 * row in a copy of that fixture, and the error must open with the file name and say which field is
 * wrong. Last, the fixture text is cut short at several lengths, which must come back as a JSON
 * error under the name that was passed in.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonFixture.h"

using namespace engine;
using Json = nlohmann::json;

namespace {

// One row of the table: breakIt edits a parsed copy of the fixture in place, expected is a piece
// of text the error must contain, and what is printed when the row fails.
struct BrokenCase {
    const char* what;
    std::function<void(Json&)> breakIt;
    const char* expected;
};

TEST(SkeletonJson, FixtureReadsWhole) {
    auto d = LoadFixture();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Name, "Fixture");
    EXPECT_EQ(d->Bones.size(), 3u);
    // A parent is held as an index into Bones, so the third bone hangs from the second.
    EXPECT_EQ(d->Bones[2].ParentIndex, 1);
    EXPECT_EQ(d->Slots.size(), 2u);
    EXPECT_EQ(d->Skins.front().Name(), "default");
    EXPECT_NE(d->FindSkin("Damaged"), nullptr);
    EXPECT_FLOAT_EQ(d->FindAnimation("turn")->Duration, 1);  // from the last key
    EXPECT_FLOAT_EQ(d->FindAnimation("up")->Duration, 0.5f); // given
    EXPECT_EQ(d->FindAnimation("half")->Events.size(), 3u);
    // The skin is asked by slot index and attachment name together; index 1 is the second slot.
    const SkeletonAttachment* eye = d->DefaultSkin()->Find(1, "open");
    ASSERT_NE(eye, nullptr);
    // The triangle indices are already filled in by loading, before anything is drawn.
    EXPECT_FALSE(eye->MeshIndices.empty());
}

TEST(SkeletonJson, BrokenFilesNameTheFileAndField) {
    // Some rows leave the file name out of their expected text; nothing is lost, as the loop
    // checks that prefix for each row.
    const BrokenCase cases[] = {
        {"no bones", [](Json& j) { j.erase("bones"); }, "Bad.skel.json: bones: missing"},
        {"empty bones", [](Json& j) { j["bones"] = Json::array(); },
         "bones: a skeleton needs at least one bone"},
        {"unknown parent", [](Json& j) { j["bones"][2]["parent"] = "tail"; },
         "bones[2].parent: no bone \"tail\""},
        {"second root", [](Json& j) { j["bones"][1].erase("parent"); }, "bones[1].parent: missing"},
        {"twice", [](Json& j) { j["bones"][2]["name"] = "body"; },
         "bones[2].name: bone \"body\" is defined twice"},
        {"text number", [](Json& j) { j["bones"][1]["x"] = "1"; }, "bones[1].x: expected a number"},
        {"slot bone", [](Json& j) { j["slots"][0]["bone"] = "leg"; }, "slots[0].bone: no bone \"leg\""},
        {"bad colour", [](Json& j) { j["slots"][1]["color"] = "#12345"; },
         "slots[1].color: expected \"#rrggbb\""},
        {"lost attachment", [](Json& j) { j["slots"][1]["attachment"] = "shut"; },
         "slots[1].attachment: no skin has attachment \"shut\""},
        {"skin slot", [](Json& j) { j["skins"]["default"]["tail"] = Json::object(); },
         "skins.default.tail: no slot \"tail\""},
        {"shape type", [](Json& j) { j["skins"]["default"]["body"]["body"]["type"] = "star"; },
         "skins.default.body.body.type: unknown attachment type \"star\""},
        {"zero radius", [](Json& j) { j["skins"]["default"]["eye"]["open"]["radius"] = 0; },
         "skins.default.eye.open: radius must be above 0"},
        {"short polygon",
         [](Json& j) { j["skins"]["Damaged"]["body"]["body"]["points"] = Json::parse("[[0,0],[1,1]]"); },
         "skins.Damaged.body.body: a polygon needs at least 3 points"},
        {"bad point", [](Json& j) { j["skins"]["Damaged"]["body"]["body"]["points"][1] = "x"; },
         "skins.Damaged.body.body.points[1]: expected [x, y]"},
        {"backwards keys",
         [](Json& j) { j["animations"]["turn"]["bones"]["body"]["rotate"][1]["time"] = -1; },
         "animations.turn.bones.body.rotate[1].time: must not be negative"},
        {"unordered keys",
         [](Json& j) { j["animations"]["step"]["bones"]["body"]["rotate"][2]["time"] = 0.25; },
         "animations.step.bones.body.rotate[2].time: keys must be in ascending time"},
        {"no time", [](Json& j) { j["animations"]["turn"]["bones"]["body"]["rotate"][0].erase("time"); },
         "animations.turn.bones.body.rotate[0].time: missing"},
        {"curve", [](Json& j) { j["animations"]["step"]["bones"]["body"]["rotate"][0]["curve"] = "bouncy"; },
         "animations.step.bones.body.rotate[0].curve: expected \"linear\", \"stepped\""},
        {"timeline", [](Json& j) { j["animations"]["turn"]["bones"]["body"]["shear"] = Json::array(); },
         "animations.turn.bones.body.shear: unknown timeline"},
        {"animated bone", [](Json& j) { j["animations"]["turn"]["bones"]["leg"] = Json::object(); },
         "animations.turn.bones.leg: no bone \"leg\""},
        {"switch",
         [](Json& j) { j["animations"]["blink"]["slots"]["eye"]["attachment"][1]["name"] = "wink"; },
         "animations.blink.slots.eye.attachment[1].name: no skin has attachment \"wink\""},
        {"event", [](Json& j) { j["animations"]["half"]["events"][1]["name"] = "boom"; },
         "animations.half.events[1].name: no event \"boom\""},
        {"event int", [](Json& j) { j["events"]["hit"]["int"] = 1.5; },
         "events.hit.int: expected a whole number"},
        {"duration", [](Json& j) { j["animations"]["up"]["duration"] = -2; },
         "animations.up.duration: must not be negative"},
        {"root", [](Json& j) { j = Json::array(); }, "Bad.skel.json: (root): expected an object"},
    };
    const Json good = Json::parse(SKELETON_FIXTURE);
    for (const BrokenCase& c : cases) {
        // A fresh copy per row keeps one row's damage out of the next.
        Json j = good;
        c.breakIt(j);
        // Parse takes text, so the edited tree is written out again. That output is well-formed
        // JSON, so a failure here comes from the field checks and not from the syntax.
        auto d = SkeletonData::Parse(j.dump(), "Bad.skel.json");
        // Stops the test when a broken file loads, since the error read below belongs to a failed
        // parse.
        ASSERT_FALSE(d) << c.what;
        std::string error = d.Error().Text();
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
        // A backwards search from position 0 can only match at the start, so this is a starts-with
        // test.
        EXPECT_EQ(error.rfind("Bad.skel.json: ", 0), 0u) << c.what << ": " << error;
    }
}

TEST(SkeletonJson, TruncatedTextIsAnErrorNotACrash) {
    std::string text = SKELETON_FIXTURE;
    // The fixture is one JSON object, so a prefix that lacks the closing brace cannot be valid.
    // The cuts run from no text at all, through a lone first character, to all but the last two
    // characters.
    for (size_t cut : {size_t(0), size_t(1), text.size() / 3, text.size() / 2, text.size() - 2}) {
        auto d = SkeletonData::Parse(text.substr(0, cut), "Cut.skel.json");
        ASSERT_FALSE(d);
        std::string error = d.Error().Text();
        EXPECT_NE(error.find("Cut.skel.json: not valid JSON"), std::string::npos) << error;
    }
}

} // namespace
