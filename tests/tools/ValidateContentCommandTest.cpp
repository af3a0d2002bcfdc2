#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/config/ConfigValidatorCommand.h"
#include "tests/framework/config/ConfigTestSupport.h"

namespace {

TEST(ValidateContentCommandTest, PassesTheRealContent) {
    std::ostringstream out;
    EXPECT_EQ(ConfigValidatorCommand::Run({ConfigContentFolder::RealContentDir()}, out), 0) << out.str();
    EXPECT_EQ(out.str().find("error: "), std::string::npos) << out.str();
}

TEST(ValidateContentCommandTest, FailsOnABrokenFileWithOneLinePerProblem) {
    ConfigContentFolder folder;
    folder.CopyRealContent();
    folder.Write("Config/LevelTemplate.json",
                 R"([{"ID": 1001, "LevelBGM": 4}, {"ID": 1002, "EndWaveTips": "boss"}])");
    std::ostringstream out;
    EXPECT_EQ(ConfigValidatorCommand::Run({folder.Path()}, out), 1);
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
    folder.Write("Config/SoundTemplate.json", R"([{"Key": 5001, "Resource": "Audio/None"}])");
    // The game needs a level; this one plays the only sound left.
    folder.Write("Config/LevelTemplate.json", R"([{"ID": 1001, "LevelBGM": 5001}])");
    folder.Write("Config/StoryTemplate.json", "[]");
    folder.Write("Config/AnimationTemplate.json", "[]");
    std::ostringstream loose, strict;
    EXPECT_EQ(ConfigValidatorCommand::Run({folder.Path()}, loose), 0) << loose.str();
    EXPECT_NE(loose.str().find("warning: Config/SoundTemplate.json: row 0 (key 5001): field \"Resource\""),
              std::string::npos);
    EXPECT_EQ(ConfigValidatorCommand::Run({folder.Path(), "--strict-addresses"}, strict), 1);
    EXPECT_NE(strict.str().find("error: Config/SoundTemplate.json: row 0 (key 5001): field \"Resource\""),
              std::string::npos);
}

TEST(ValidateContentCommandTest, RejectsBadUsage) {
    std::ostringstream out;
    EXPECT_EQ(ConfigValidatorCommand::Run({}, out), 2);
    EXPECT_EQ(ConfigValidatorCommand::Run({"--strict-addresses"}, out), 2);
    EXPECT_EQ(ConfigValidatorCommand::Run({"a", "b"}, out), 2);
    EXPECT_EQ(ConfigValidatorCommand::Run({"/no/such/folder"}, out), 1);
}

} // namespace
