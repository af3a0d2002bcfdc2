/*
 * Runs the content validator in process, handing it command-line arguments and a string stream,
 * then checks the exit code and the text it wrote. An exit code of 0 means no errors, though
 * warnings may be printed; 1 means errors were found or the folder does not exist; 2 means the
 * arguments were wrong. Apart from the run over the real content and the usage checks, each test
 * fills a folder of its own from the real content, overwrites single files there and validates the
 * result, so the breakage under test is the only one expected.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../../tools/validate_content/ValidateContentCommand.h"
#include "engine/assets/ContentFile.h"
#include "tests/framework/config/ConfigTestSupport.h"

namespace {

// Warnings are let through: only a non-zero exit code or an "error: " line fails this.
TEST(ValidateContentCommandTest, PassesTheRealContent) {
    std::ostringstream out;
    EXPECT_EQ(ValidateContentCommand::Run({ConfigContentFolder::RealContentDir()}, out), 0) << out.str();
    EXPECT_EQ(out.str().find("error: "), std::string::npos) << out.str();
}

// Row numbers count from 0 and the key is the row's ID, so the second row is reported as "row 1
// (key 1002)". The total of 2 shows that the first problem does not hide the second, and that the
// two rows add no errors about level files: this folder has none.
TEST(ValidateContentCommandTest, FailsOnABrokenFileWithOneLinePerProblem) {
    ConfigContentFolder folder;
    folder.CopyRealContent();
    folder.Write("Config/LevelTemplate.json",
                 R"([{"ID": 1001, "LevelBGM": 4}, {"ID": 1002, "EndWaveTips": "boss"}])");
    std::ostringstream out;
    EXPECT_EQ(ValidateContentCommand::Run({folder.Path()}, out), 1);
    const std::string text = out.str();
    EXPECT_NE(text.find("error: Config/LevelTemplate.json: row 0 (key 1001): field \"LevelBGM\": no row 4 in "
                        "Config/SoundTemplate.json\n"),
              std::string::npos)
        << text;
    EXPECT_NE(
        text.find("error: Config/LevelTemplate.json: row 1 (key 1002): field \"EndWaveTips\": expected a "
                  "number\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("validate_content: 2 error(s)"), std::string::npos) << text;
}

TEST(ValidateContentCommandTest, StrictAddressesTurnMissingAssetsIntoErrors) {
    ConfigContentFolder folder;
    folder.CopyRealContent();
    // One sound whose clip is missing; the others stay, since skills and enemies name them.
    nlohmann::json sounds =
        nlohmann::json::parse(engine::ReadWholeFile(folder.Path() + "/Config/SoundTemplate.json").Value());
    // The row is picked by its key, but the messages expected below say "row 0", so 5001 must stay
    // the first row of the real sound table.
    for (auto& row : sounds)
        if (row["Key"] == 5001)
            row["Resource"] = "Audio/None";
    folder.Write("Config/SoundTemplate.json", sounds.dump());
    // The game needs a level; this one plays the broken sound.
    folder.Write("Config/LevelTemplate.json", R"([{"ID": 1001, "LevelBGM": 5001}])");
    folder.Write("Config/StoryTemplate.json", "[]");
    // Both runs read the same folder and differ only in the flag. Separate streams keep the first
    // run's warning out of the strict run's text.
    std::ostringstream loose, strict;
    EXPECT_EQ(ValidateContentCommand::Run({folder.Path()}, loose), 0) << loose.str();
    EXPECT_NE(loose.str().find("warning: Config/SoundTemplate.json: row 0 (key 5001): field \"Resource\""),
              std::string::npos);
    EXPECT_EQ(ValidateContentCommand::Run({folder.Path(), "--strict-addresses"}, strict), 1);
    EXPECT_NE(strict.str().find("error: Config/SoundTemplate.json: row 0 (key 5001): field \"Resource\""),
              std::string::npos);
}

// Level files go through the game's level reader; the level table holds two rows here.
TEST(ValidateContentCommandTest, ReadsEveryLevelFileAndHoldsTheLevelRowsToThem) {
    const std::string tran =
        R"("Tran":{"l_Pos":{"x":"4.00","y":"0.00","z":"0.00"},)"
        R"("l_Sca":{"x":"1.00","y":"1.00","z":"1.00"},"l_Rot":{"x":"0.00","y":"0.00","z":"0.00"}})";
    // Builds a level of one wave with one spawn point. Only the enemy id varies: 1101 must exist
    // in the real enemy table, 999999 must not.
    auto airLevel = [&](int enemyId) {
        return R"({"B_Lay":{"B_Ty":1,"E_Cou":1,"0":{"Idx":1,"W_Ty":1,"I_EW":true,"S_De":0,"E_Cou":1,)"
               R"("S_Da":{"0":{"S_GUID":"a-1",)" +
               tran + R"(,"SE_ID":)" + std::to_string(enemyId) + R"(,"S_De":0,"L_Prop":{"E_Cou":0}}}}}})";
    };
    const std::string good = airLevel(1101);
    // A ground wave needs the trigger that starts it.
    const std::string noTrigger =
        R"({"B_Lay":{"B_Ty":2,"E_Cou":1,"0":{"Idx":1,"W_Ty":2,"I_EW":true,"E_Cou":0}}})";
    // One change to the fixture and what the validator must answer. With a null file the text is
    // unused.
    struct Case {
        const char* name;
        const char* file; // written over the two-level fixture; null: nothing
        std::string text;
        bool noFolder;
        int exitCode;
        std::vector<std::string> lines; // each must appear
        // An exact count, so a problem reported twice fails the case. A line about the level table
        // counts too when it mentions a LevelData path.
        int levelLines;                 // lines that name a level file
    };
    // A missing file is judged by its chapter: 1002 without a file is an error because 1001 has
    // one, while 2001 and 2002 both lack theirs and share a single warning, with exit code 0.
    const Case cases[] = {
        {"both levels read", "LevelData/1002.json", good, false, 0, {"validate_content: 0 error(s)"}, 0},
        {"a broken level names its file and key",
         "LevelData/1002.json",
         noTrigger,
         false,
         1,
         {"error: LevelData/1002.json: B_Lay.0", "\"W_Tri\"", "validate_content: 1 error(s)"},
         1},
        {"a level row without its file",
         nullptr,
         "",
         false,
         1,
         {"error: Config/LevelTemplate.json: row 1 (key 1002): field \"ID\": no level file "
          "LevelData/1002.json\n",
          "validate_content: 1 error(s)"},
         1},
        {"no level folder yet holds no row to a file",
         nullptr,
         "",
         true,
         0,
         {"validate_content: 0 error(s)"},
         0},
        {"bad JSON is reported once",
         "LevelData/1002.json",
         "{\"B_Lay\":",
         false,
         1,
         {"error: LevelData/1002.json: not valid JSON", "validate_content: 1 error(s)"},
         1},
        {"a level without a battle layer",
         "LevelData/1002.json",
         "{}",
         false,
         1,
         {"error: LevelData/1002.json: no battle layer (\"B_Lay\")"},
         1},
        {"an enemy the table lacks names the level file, the wave and the spawn point",
         "LevelData/1002.json",
         airLevel(999999),
         false,
         1,
         {"error: LevelData/1002.json: B_Lay.0.S_Da.0: wave 1, spawn point \"a-1\": \"SE_ID\" 999999: no "
          "row in Config/EnemyTemplate.json\n",
          "validate_content: 1 error(s)"},
         1},
        // Files come a chapter at a time: one with none yet is a warning, not one error per row.
        {"a chapter with no level file yet",
         "Config/LevelTemplate.json",
         R"([{"ID": 1001, "LevelBGM": 5011}, {"ID": 2001, "LevelBGM": 5011}, {"ID": 2002, "LevelBGM": 5011}])",
         false,
         0,
         {"warning: Config/LevelTemplate.json: chapter 2: no level file yet for any of its 2 level(s), from "
          "LevelData/2001.json\n"},
         1},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so no level file carries over to the next.
        ConfigContentFolder folder;
        folder.CopyRealContent();
        // Written before the case's own file, because the last case replaces this same table.
        folder.Write("Config/LevelTemplate.json",
                     R"([{"ID": 1001, "LevelBGM": 5011}, {"ID": 1002, "LevelBGM": 5011}])");
        // The copied content must bring no level files itself, or the case that misses 1002.json
        // would find one.
        if (!c.noFolder)
            folder.Write("LevelData/1001.json", good);
        if (c.file)
            folder.Write(c.file, c.text);
        std::ostringstream out;
        EXPECT_EQ(ValidateContentCommand::Run({folder.Path()}, out), c.exitCode) << c.name << "\n"
                                                                                 << out.str();
        const std::string text = out.str();
        // Pieces are looked for one by one, so neither their order nor their sharing a line is
        // checked.
        for (const std::string& line : c.lines)
            EXPECT_NE(text.find(line), std::string::npos) << c.name << ": no \"" << line << "\" in\n" << text;
        std::istringstream lines(text);
        int levelLines = 0;
        for (std::string line; std::getline(lines, line);)
            levelLines += line.find("LevelData/") != std::string::npos ? 1 : 0;
        EXPECT_EQ(levelLines, c.levelLines) << c.name << "\n" << text;
    }
}

// The flag alone does not count as a folder, and two folders are one too many. A folder that does
// not exist is still a well-formed command, so it gives 1 instead of 2.
TEST(ValidateContentCommandTest, RejectsBadUsage) {
    std::ostringstream out;
    EXPECT_EQ(ValidateContentCommand::Run({}, out), 2);
    EXPECT_EQ(ValidateContentCommand::Run({"--strict-addresses"}, out), 2);
    EXPECT_EQ(ValidateContentCommand::Run({"a", "b"}, out), 2);
    EXPECT_EQ(ValidateContentCommand::Run({"/no/such/folder"}, out), 1);
}

} // namespace
