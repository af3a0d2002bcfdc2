/*
 * Runs ConfigValidator over a temporary content folder and checks what it reports about animation
 * and effect rows. The fixture copies the real content and lays a small consistent set of tables
 * and skeletons over it, so that a lenient run gives no errors. Each case then adds one fault, by
 * patching animation rows or by replacing a whole file, and compares the complete list of errors.
 * The folder is rebuilt before each case, so faults do not add up.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ContentFile.h"
#include "framework/config/ConfigValidator.h"
#include "tests/framework/config/ConfigTestSupport.h"

namespace {

// Turns problems into their text, so that lists compare as strings and a failing check prints
// readable lines.
std::vector<std::string> Lines(const std::vector<engine::Problem>& problems) {
    std::vector<std::string> lines;
    for (const auto& problem : problems)
        lines.push_back(problem.Text());
    return lines;
}

// A role whose template names its skeleton, a skill of that role, and an enemy whose template is
// not made yet but whose skeleton is; every animation row is played by one of them.
class AnimationRowCheckFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come first: the writes below replace files of this copy.
        _folder.CopyRealContent();
        // Durations here are in thousands of the table's units: "idle" at 1 matches the 1000 of
        // animation row 1, and "hit" at 0.3 matches the 300 of rows 2 and 4.
        _folder.Write("Skeletons/Probe.skel.json", R"({"bones": [{"name": "root"}],
          "animations": {"idle": {"duration": 1}, "hit": {"duration": 0.3}}})");
        // No Enemies/Brute template is written for this one. The validator gets from the address
        // "Enemies/Brute" to Skeletons/Brute by the shared last name.
        _folder.Write("Skeletons/Brute.skel.json", R"({"bones": [{"name": "root"}],
          "animations": {"idle": {"duration": 2}}})");
        _folder.Write("Ships/Probe.json", R"({"name": "Probe", "children": [{"name": "Body",
          "components": [{"type": "SkeletonAnimation", "skeleton": "Skeletons/Probe"}]}]})");
        // Role 1 plays row 1 as idle and row 2 when hurt, and reaches row 4 through skill 6001.
        // Enemy 2001 plays row 3, so each base row has a player whose skeleton can be checked.
        _folder.Write("Config/RoleTemplate.json",
                      R"([{"ID": 1, "GameSpine": "Ships/Probe", "Skill1": 6001, "AnimationIdle": 1,
                           "AnimationHurt": 2}])");
        _folder.Write("Config/SkillTemplate.json", R"([{"ID": 6001, "AnimationID": 4}])");
        _folder.Write("Config/EnemyTemplate.json",
                      R"([{"ID": 2001, "Address": "Enemies/Brute", "AnimationIdle": 3}])");
        _folder.Write("Config/AnimationTemplate.json", BASE_ANIMATIONS);
        // Empty, so a row elsewhere that names an effect would point at nothing; the loops below
        // set those fields to 0, which means no reference.
        _folder.Write("Config/EffectTemplate.json", "[]");
        // The real tentacles stay (levels and tutorials name them), without animations, skills or
        // passives of their own; the real buffs stay without the effects the empty table lacks.
        nlohmann::json tentacles = ReadJson("Config/TentacleTemplate.json");
        for (auto& row : tentacles) {
            row["AnimationIdle"] = 0;
            row["SkillID1"] = 0;
            row["PassiveBuff"] = 0;
        }
        _folder.Write("Config/TentacleTemplate.json", tentacles.dump());
        // Spawners get the text "2001" because Param1 is a text column, and 2001 is the one ID in
        // the enemy table written above.
        nlohmann::json buffs = ReadJson("Config/BuffTemplate.json");
        for (auto& row : buffs) {
            row["Effect"] = 0;
            // Spawners (4, 15) spawn the one enemy of this world.
            if (row["BuffType"] == 4 || row["BuffType"] == 15)
                row["Param1"] = "2001";
        }
        _folder.Write("Config/BuffTemplate.json", buffs.dump());
        // The real cut-scenes stay without the boss animations and effects of the real tables.
        nlohmann::json scripts = ReadJson("Config/PerformanceScriptTemplate.json");
        for (auto& row : scripts) {
            row["BossAnimation"] = 0;
            row["Effect"] = 0;
        }
        _folder.Write("Config/PerformanceScriptTemplate.json", scripts.dump());
    }

    // Rows whose ID is in the table take the given members; the others are added.
    void PatchAnimations(const char* patch) {
        // Starts from the table in the folder, so a patch lists only what changes: {"ID": 2,
        // "Track": 3} keeps the clip name and duration of row 2. A row with a new ID goes to the
        // end, so ID 5 becomes row 4 in the messages.
        nlohmann::json rows = ReadJson("Config/AnimationTemplate.json");
        for (const auto& change : nlohmann::json::parse(patch)) {
            auto same = std::find_if(rows.begin(), rows.end(),
                                     [&](const auto& row) { return row["ID"] == change["ID"]; });
            if (same != rows.end())
                same->merge_patch(change);
            else
                rows.push_back(change);
        }
        _folder.Write("Config/AnimationTemplate.json", rows.dump());
    }

    // Malformed JSON makes parse throw, which fails the test at once.
    nlohmann::json ReadJson(const std::string& relative) const {
        return nlohmann::json::parse(engine::ReadWholeFile(_folder.Path() + "/" + relative).Value());
    }

    // Returns the validator itself, so that the caller can read both its errors and its warnings.
    ConfigValidator Run(bool strict) {
        ConfigValidatorOptions options;
        options.StrictAddresses = strict;
        ConfigValidator validator(_folder.Path(), options);
        validator.Run();
        return validator;
    }

    // The order matters: messages give the position counted from 0 beside the key, so ID 1 is "row
    // 0 (key 1)" and ID 4 is "row 3 (key 4)".
    static constexpr const char* BASE_ANIMATIONS = R"([
      {"ID": 1, "Track": 0, "AnimationName": "idle", "Duration": 1000, "IsLoop": true},
      {"ID": 2, "Track": 1, "AnimationName": "hit", "Duration": 300, "IsResetDefault": true},
      {"ID": 3, "Track": 0, "AnimationName": "idle", "Duration": 2000, "IsLoop": true},
      {"ID": 4, "Track": 1, "AnimationName": "hit", "Duration": 300}
    ])";

    ConfigContentFolder _folder;
};

TEST_F(AnimationRowCheckFixture, ReportsEachRowFaultWithFileRowAndField) {
    // A null animations or file leaves that part of the folder as SetUp wrote it; text is used
    // only together with file.
    struct Case {
        const char* name;
        const char* animations; // patch of the animation rows, or null
        const char* file;       // another file written whole, or null
        const char* text;
        bool strict;
        std::vector<std::string> errors;
    };
    const std::string anim = "Config/AnimationTemplate.json: ";
    // A missing clip is reported on the animation row, together with the row and field that lead
    // to it. For "spin" the role names row 2 in AnimationHurt, row 2 names row 5 in NextAnimation,
    // and so the message blames AnimationHurt. For "zap" the path goes from Skill1 to skill 6001
    // and its AnimationID 4. For effect times, "0,500" is two times against the zero items of an
    // empty Effect.
    const Case cases[] = {
        {"every row on its skeleton", nullptr, nullptr, nullptr, false, {}},
        {"a clip the role's skeleton lacks",
         R"([{"ID": 1, "AnimationName": "fly"}])",
         nullptr,
         nullptr,
         false,
         {anim + "row 0 (key 1): field \"AnimationName\": no animation \"fly\" in Skeletons/Probe.skel.json "
                 "(played by Config/RoleTemplate.json row 0 (key 1): field \"AnimationIdle\")"}},
        {"a clip reached through NextAnimation",
         R"([{"ID": 2, "NextAnimation": 5}, {"ID": 5, "Track": 1, "AnimationName": "spin", "Duration": 100}])",
         nullptr,
         nullptr,
         false,
         {anim + "row 4 (key 5): field \"AnimationName\": no animation \"spin\" in Skeletons/Probe.skel.json "
                 "(played by Config/RoleTemplate.json row 0 (key 1): field \"AnimationHurt\")"}},
        {"a clip of a skill the role uses",
         R"([{"ID": 4, "AnimationName": "zap"}])",
         nullptr,
         nullptr,
         false,
         {anim + "row 3 (key 4): field \"AnimationName\": no animation \"zap\" in Skeletons/Probe.skel.json "
                 "(played by Config/RoleTemplate.json row 0 (key 1): field \"Skill1\")"}},
        {"the skeleton stands in for a template not made yet",
         R"([{"ID": 3, "AnimationName": "victory"}])",
         nullptr,
         nullptr,
         false,
         {anim +
          "row 2 (key 3): field \"AnimationName\": no animation \"victory\" in Skeletons/Brute.skel.json "
          "(played by Config/EnemyTemplate.json row 0 (key 2001): field \"AnimationIdle\")"}},
        {"a track past the last",
         R"([{"ID": 2, "Track": 3}])",
         nullptr,
         nullptr,
         false,
         {anim + "row 1 (key 2): field \"Track\": is 3; the tracks are 0, 1 and 2"}},
        {"effect times without effects",
         R"([{"ID": 1, "Effect": "", "EffectTime": "0,500"}])",
         nullptr,
         nullptr,
         false,
         {anim +
          "row 0 (key 1): field \"EffectTime\": has 2 time(s) for the 0 item(s) of \"Effect\"; the row "
          "would get no effect cue"}},
        {"a sound without its time",
         R"([{"ID": 3, "Sound": "5021", "SoundTime": ""}])",
         nullptr,
         nullptr,
         false,
         {anim + "row 2 (key 3): field \"SoundTime\": has 0 time(s) for the 1 item(s) of \"Sound\"; the row "
                 "would get no sound cue"}},
        {"an effect address that is no object template",
         nullptr,
         "Config/EffectTemplate.json",
         R"([{"ID": 1, "AssetAddress": "Effects/Spark", "Duration": 300}])",
         false,
         {"Config/EffectTemplate.json: row 0 (key 1): field \"AssetAddress\": address \"Effects/Spark\" is "
          "Effects/Spark.txt, not an object template; an effect is a pooled scene object"}},
        {"an effect address resolving nowhere, leniently",
         nullptr,
         "Config/EffectTemplate.json",
         R"([{"ID": 1, "AssetAddress": "Effects/Missing", "Duration": 300}])",
         false,
         {}},
        {"an effect address resolving nowhere, strictly",
         nullptr,
         "Config/EffectTemplate.json",
         R"([{"ID": 1, "AssetAddress": "Effects/Missing", "Duration": 300}])",
         true,
         {"Config/EffectTemplate.json: row 0 (key 1): field \"AssetAddress\": address \"Effects/Missing\" "
          "does "
          "not resolve under content/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Called by hand, because the framework runs it once per test and not once per case. It
        // also puts back the empty effect table that some cases replace.
        SetUp(); // the consistent folder again, with only this case's fault
        // Gives "Effects/Spark" a file that is no object template, so that the address resolves
        // but to the wrong kind; "Effects/Missing" has no file at all.
        _folder.Write("Effects/Spark.txt", "not a template");
        if (c.animations)
            PatchAnimations(c.animations);
        if (c.file)
            _folder.Write(c.file, c.text);
        auto validator = Run(c.strict);
        std::vector<std::string> errors = Lines(validator.Errors());
        // Strictly, every address of the copied tables that has no file here is an error too.
        if (c.strict)
            std::erase_if(errors, [](const std::string& line) {
                // The one strict case expects its error in this table, so lines about other tables
                // are dropped before the comparison.
                return !line.starts_with("Config/EffectTemplate.json");
            });
        // Compares whole lists, so an extra error fails a case too, and an empty list demands a
        // run without errors.
        EXPECT_EQ(errors, c.errors);
    }
}

// The counterpart of the lenient case above, which expects no error for the same address: the
// finding is not lost but moves to the warnings.
TEST_F(AnimationRowCheckFixture, AnUnresolvedEffectAddressIsAWarningWhenLenient) {
    _folder.Write("Config/EffectTemplate.json", R"([{"ID": 1, "AssetAddress": "Effects/Missing"}])");
    const auto warnings = Lines(Run(false).Warnings());
    // Searched for and not compared as a whole list, since addresses in the copied real tables can
    // add warnings of their own.
    EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                        "Config/EffectTemplate.json: row 0 (key 1): field \"AssetAddress\": address "
                        "\"Effects/Missing\" does not resolve under content/"),
              warnings.end())
        << ::testing::PrintToString(warnings);
}

} // namespace
