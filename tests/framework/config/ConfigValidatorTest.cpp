/*
 * Tests the content validator at two levels. First the rule lists are checked against the table
 * classes, so that a rule can't name a field that doesn't exist. Then a fixture copies the real
 * content into a temporary folder, replaces parts of it with a small consistent set, and each test
 * breaks something and compares the reported lines. Address resolution is tested alone at the end,
 * without a validator.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ContentFile.h"
#include "framework/config/ConfigAddressRules.h"
#include "framework/config/ConfigCatalog.h"
#include "framework/config/ConfigRangeRules.h"
#include "framework/config/ConfigReferenceRules.h"
#include "framework/config/ConfigRowRules.h"
#include "framework/config/ConfigValidator.h"
#include "framework/config/ContentAddress.h"
#include "tests/framework/config/ConfigTestSupport.h"

namespace {

// Turns problems into their printed text, so tests compare file, row, field and reason in one
// string.
std::vector<std::string> Lines(const std::vector<engine::Problem>& problems) {
    std::vector<std::string> lines;
    for (const auto& problem : problems)
        lines.push_back(problem.Text());
    return lines;
}

// Needs the whole line to match, not a part of it. It says nothing about extra lines, so tests
// that use it also check the count.
bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The real content is checked whole by the validator's command (tests/tools), which knows the
// battle's components that effect and role templates name.

TEST(ConfigValidatorTest, EveryRuleNamesARealTableAndFieldOfTheRightKind) {
    // Gives the field's type through the last parameter and returns false when the table or field
    // is unknown. The name is compared again after the index lookup, so a rule must spell the
    // field exactly as the table does, letter case included.
    auto fieldOf = [](const char* tableName, const char* field, EnumConfigFieldType& type) {
        const ConfigCatalogEntry* entry = ConfigCatalog::Find(tableName);
        if (entry == nullptr)
            return false;
        auto table = entry->Create(EnumConfigInstance::Detached);
        const int index = table->FieldIndexOf(field);
        if (index < 0 || std::string(table->FieldNameAt(index)) != field)
            return false;
        type = table->FieldTypeAt(index);
        return true;
    };
    for (const auto& rule : ConfigReferenceRules::All()) {
        EnumConfigFieldType type{};
        ASSERT_TRUE(fieldOf(rule.Table, rule.Field, type)) << rule.Table << "." << rule.Field;
        auto target = ConfigCatalog::Find(rule.Target)->Create(EnumConfigInstance::Detached);
        const auto keyType = target->FieldTypeAt(target->KeyFieldIndex());
        // A list reference keeps several ids in one text, such as "2001,2003", so its field must
        // be a string even if the target has int keys. A single reference must have the type of
        // the target's key.
        if (rule.Shape == EnumConfigReferenceShape::List)
            EXPECT_EQ(type, EnumConfigFieldType::String) << rule.Table << "." << rule.Field;
        else
            EXPECT_EQ(type, keyType) << rule.Table << "." << rule.Field;
    }
    for (const auto& rule : ConfigAddressRules::All()) {
        EnumConfigFieldType type{};
        ASSERT_TRUE(fieldOf(rule.Table, rule.Field, type)) << rule.Table << "." << rule.Field;
        EXPECT_EQ(type, EnumConfigFieldType::String);
    }
    // Sign rules apply to int fields only; a rule on a string or float field fails here.
    for (const auto& rule : ConfigRangeRules::NonNegative()) {
        EnumConfigFieldType type{};
        ASSERT_TRUE(fieldOf(rule.Table, rule.Field, type)) << rule.Table << "." << rule.Field;
        EXPECT_EQ(type, EnumConfigFieldType::Int) << rule.Table << "." << rule.Field;
    }
    for (const char* tableName : ConfigRowRules::RowsRequired())
        EXPECT_NE(ConfigCatalog::Find(tableName), nullptr) << tableName;
}

class ConfigValidatorFixture : public ::testing::Test {
protected:
    // The order matters: the real content is copied first, then single files are overwritten. The
    // skill and buff tables are read back from the copy, so they must be there before they can be
    // extended.
    void SetUp() override {
        _folder.CopyRealContent();
        // A small consistent world to break one piece of at a time. The real skills stay, since the
        // real roles and tentacles name them.
        nlohmann::json skills =
            nlohmann::json::parse(engine::ReadWholeFile(_folder.Path() + "/Config/SkillTemplate.json").Value());
        // Gives the one enemy below a skill to refer to. Its BulletID of 0 means none, so the row
        // needs no bullet.
        skills.push_back({{"ID", 6001}, {"BulletID", 0}});
        _folder.Write("Config/SkillTemplate.json", skills.dump());
        // Every reference of this row resolves inside the folder: the skill was just added, the
        // sibling is the row itself, and the address gets its file in the next step.
        _folder.Write("Config/EnemyTemplate.json",
                      R"([{"ID": 2001, "Skill": 6001, "Address": "Enemies/Slime", "SibingID": "2001"}])");
        _folder.Write("Enemies/Slime.json", R"({"name": "Slime"})");
        // The real buffs stay; those that spawn enemies spawn the one enemy of this world.
        nlohmann::json buffs = nlohmann::json::parse(
            engine::ReadWholeFile(_folder.Path() + "/Config/BuffTemplate.json").Value());
        // Replacing the enemy table removed the enemies that the real spawning buffs name. Without
        // this step those buffs would be reported as dangling references in every test.
        for (auto& row : buffs)
            if (row["BuffType"] == SPAWNER_BUFF || row["BuffType"] == BATCH_SPAWNER_BUFF)
                row["Param1"] = "2001";
        _folder.Write("Config/BuffTemplate.json", buffs.dump());
    }
    // The BuffType values of the rows whose Param1 holds enemy ids; SetUp rewrites only these.
    static constexpr int SPAWNER_BUFF = 4;
    static constexpr int BATCH_SPAWNER_BUFF = 15;

    // Validates the folder as it is at the time of the call and returns the validator with its
    // findings. A test can change files and run again, or compare a strict run with a normal one.
    ConfigValidator Run(bool strict = false) {
        ConfigValidatorOptions options;
        options.StrictAddresses = strict;
        ConfigValidator validator(_folder.Path(), options);
        validator.Run();
        return validator;
    }

    // Belongs to the fixture object, which gtest creates anew for each test, so a file broken by
    // one test doesn't reach the next.
    ConfigContentFolder _folder;
};

TEST_F(ConfigValidatorFixture, AConsistentFolderPasses) {
    auto validator = Run();
    // Only errors count here; warnings may remain. A failure prints the lines themselves.
    EXPECT_EQ(validator.Errors().size(), 0u)
        << ::testing::PrintToString(Lines(validator.Errors()));
}

TEST_F(ConfigValidatorFixture, ReportsDanglingReferencesWithFileRowAndField) {
    // Row 0 keeps enemy 2001, which the spawning buffs still name. In the SibingID list of row 1,
    // 2001 is found, the empty item is skipped, 2999 has no row and abc is no number, so the field
    // gives two lines. DeathSound gives none.
    _folder.Write("Config/EnemyTemplate.json", R"([
      {"ID": 2001, "Skill": 6001, "Address": "Enemies/Slime"},
      {"ID": 2002, "Skill2": 6002, "SibingID": "2001,,2999,abc", "DeathSound": 5001}
    ])");
    _folder.Write("Config/TipsTemplate.json",
                  R"([{"ID": "LoadingTips", "TipsID": "LoadingTips_01,NO_SUCH_TEXT"}])");
    auto validator = Run();
    const auto errors = Lines(validator.Errors());
    // Compares the full list in order, so an additional finding anywhere in the folder fails the
    // test as well.
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "Config/EnemyTemplate.json: row 1 (key 2002): field \"Skill2\": no row 6002 in "
                  "Config/SkillTemplate.json",
                  "Config/EnemyTemplate.json: row 1 (key 2002): field \"SibingID\": no row 2999 in "
                  "Config/EnemyTemplate.json",
                  "Config/EnemyTemplate.json: row 1 (key 2002): field \"SibingID\": list item \"abc\" is not "
                  "a whole number",
                  "Config/TipsTemplate.json: row 0 (key LoadingTips): field \"TipsID\": no row "
                  "\"NO_SUCH_TEXT\" in Config/LocalizationTemplate.json",
              }));
    EXPECT_EQ(validator.Errors().size(), 4u);
}

TEST_F(ConfigValidatorFixture, ReportsUnsafeAddressesAsErrorsAndMissingOnesAsWarnings) {
    // Four addresses break the path rules, each in a different way, and the fifth is well formed
    // but has no file. Enemy 2001 is kept so that the buffs still resolve.
    _folder.Write("Config/EnemyTemplate.json", R"([
      {"ID": 2001, "Address": "../outside"},
      {"ID": 2002, "Address": "Enemies\\Slime"},
      {"ID": 2003, "Address": "/etc/passwd"},
      {"ID": 2004, "Address": "C:Enemies/Slime"},
      {"ID": 2005, "Address": "Enemies/Missing"}
    ])");
    auto validator = Run();
    const auto errors = Lines(validator.Errors());
    // The tail shared by the four messages; it starts with the quote that closes the address.
    const std::string notAllowed = "\" is not allowed (no \"..\", leading slash, drive or backslash)";
    EXPECT_TRUE(HasLine(errors, "Config/EnemyTemplate.json: row 0 (key 2001): field \"Address\": address "
                                "\"../outside" +
                                    notAllowed));
    // Inside the raw string the two backslashes are a JSON escape for one, and the escape in this
    // literal also stands for one, so both sides hold a single backslash.
    EXPECT_TRUE(HasLine(errors, "Config/EnemyTemplate.json: row 1 (key 2002): field \"Address\": address "
                                "\"Enemies\\Slime" +
                                    notAllowed));
    EXPECT_TRUE(HasLine(errors, "Config/EnemyTemplate.json: row 2 (key 2003): field \"Address\": address "
                                "\"/etc/passwd" +
                                    notAllowed));
    EXPECT_TRUE(HasLine(errors, "Config/EnemyTemplate.json: row 3 (key 2004): field \"Address\": address "
                                "\"C:Enemies/Slime" +
                                    notAllowed));
    // Four errors for five rows shows that the missing file was not counted as an error in a
    // normal run.
    EXPECT_EQ(errors.size(), 4u);
    const std::string missing = "Config/EnemyTemplate.json: row 4 (key 2005): field \"Address\": address "
                                "\"Enemies/Missing\" does not resolve under content/";
    EXPECT_TRUE(HasLine(Lines(validator.Warnings()), missing));

    // The same folder with strict addresses: the message keeps its wording and only moves from the
    // warnings to the errors.
    auto strict = Run(true);
    EXPECT_TRUE(HasLine(Lines(strict.Errors()), missing));
}

TEST_F(ConfigValidatorFixture, ReportsBrokenTablesAndLevelFiles) {
    // Two faults in one file, a wrong type and a repeated key. Both must be reported, so the
    // validator can't stop at the first.
    _folder.Write("Config/SlotTemplate.json", R"([{"ID": 0, "Cost": "cheap"}, {"ID": 0}])");
    std::filesystem::remove(std::filesystem::path(_folder.Path()) / "Config/StoryTemplate.json");
    _folder.Write("LevelData/1001.json", R"({"Waves": []})");
    // Cut off inside the array, so it doesn't parse. File 1001 has an empty wave list and adds no
    // error.
    _folder.Write("LevelData/1002.json", R"({"Waves": [)");
    auto validator = Run();
    const auto errors = Lines(validator.Errors());
    EXPECT_TRUE(
        HasLine(errors, "Config/SlotTemplate.json: row 0 (key 0): field \"Cost\": expected a number"));
    EXPECT_TRUE(HasLine(errors,
                        "Config/SlotTemplate.json: row 1 (key 0): field \"ID\": duplicate key, first used "
                        "in row 0"));
    EXPECT_TRUE(HasLine(errors, "Config/StoryTemplate.json: file is missing"));
    // Two lines for the slots, one for the missing story file and one for the level make 4. It
    // must be an ASSERT because the next line reads errors[3]; the level line comes after those of
    // the tables.
    ASSERT_EQ(errors.size(), 4u) << ::testing::PrintToString(errors);
    EXPECT_TRUE(errors[3].starts_with("LevelData/1002.json: not valid JSON: ")) << errors[3];
}

// The row checks beyond parsing: each broken table gives exactly its one line, with file, row and
// field.
TEST_F(ConfigValidatorFixture, ReportsNegativeAmountsRepeatedMembersUnknownFieldsAndEmptyTables) {
    struct Case {
        const char* name;
        const char* file;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"negative price", "Config/SlotTemplate.json", R"([{"ID": 0, "Cost": -500}, {"ID": 1, "Cost": 0}])",
         "Config/SlotTemplate.json: row 0 (key 0): field \"Cost\": is -500; it may not be negative"},
        {"negative health", "Config/EnemyTemplate.json",
         R"([{"ID": 2001, "Skill": 6001, "Address": "Enemies/Slime", "HP": -1}])",
         "Config/EnemyTemplate.json: row 0 (key 2001): field \"HP\": is -1; it may not be negative"},
        // A sign-in day writes -1 for a currency it does not give; below that is a mistake.
        {"below the none marker", "Config/SignInTemplate.json",
         R"([{"ID": 1, "Coin": -1, "Diamond": 20, "Name": "SignIn_Reward_Gem"},
             {"ID": 2, "Coin": 500, "Diamond": -2, "Name": "SignIn_Reward_Gem"}])",
         "Config/SignInTemplate.json: row 1 (key 2): field \"Diamond\": is -2; it may not be below -1"},
        {"member given twice", "Config/SlotTemplate.json", R"([{"ID": 0, "Cost": 500, "cost": 600}])",
         "Config/SlotTemplate.json: row 0 (key 0): field \"cost\": member given twice in the row (first as "
         "\"Cost\"); only the last would be used"},
        {"unknown field", "Config/SlotTemplate.json", R"([{"ID": 0, "Cots": 500}])",
         "Config/SlotTemplate.json: row 0 (key 0): field \"Cots\": unknown field (not in SlotTemplate)"},
        {"no rows where the game needs some", "Config/SignInTemplate.json", "[]",
         "Config/SignInTemplate.json: has no rows; the game needs at least one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copying overwrites existing files, so this undoes the previous case. Otherwise the
        // sign-in table broken in the third case would still add its line to the fourth.
        SetUp(); // the consistent folder again, with only this case's table broken
        _folder.Write(c.file, c.text);
        auto validator = Run();
        // Equality with a one-line list also proves that the broken table causes no follow-up
        // errors elsewhere.
        EXPECT_EQ(Lines(validator.Errors()), std::vector<std::string>{c.error});
    }
}

TEST(ContentAddressTest, ResolvesOnlySafeAddressesToExistingFiles) {
    ConfigContentFolder folder;
    folder.Write("Audio/Music5001.ogg", "x");
    folder.Write("Enemies/Slime.json", "{}");
    // An address has no extension; resolving finds the file and returns its path relative to the
    // folder with the extension added, .ogg here and .json below.
    EXPECT_EQ(ContentAddress::Resolve(folder.Path(), "Audio/Music5001"), "Audio/Music5001.ogg");
    EXPECT_EQ(ContentAddress::Resolve(folder.Path(), "Enemies/Slime"), "Enemies/Slime.json");
    EXPECT_EQ(ContentAddress::Resolve(folder.Path(), "Enemies"), ""); // a folder is not an asset
    // This path would lead back to an existing file, but ".." is refused wherever it leads.
    EXPECT_EQ(ContentAddress::Resolve(folder.Path(), "Enemies/../Enemies/Slime"), "");
    for (const char* bad : {"", "..", "a/../b", "/abs", "a\\b", "C:x", "D:/x"})
        EXPECT_FALSE(ContentAddress::IsSafe(bad)) << bad;
    // IsSafe gets only the text and no folder, so it judges the form of an address and not whether
    // a file exists: this folder has no such table.
    EXPECT_TRUE(ContentAddress::IsSafe("Config/EnemyTemplate"));
}

} // namespace
