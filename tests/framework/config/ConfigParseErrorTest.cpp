/*
 * Feeds broken JSON to the config tables and checks the exact wording of the errors and which rows
 * survive. The parameterized test uses ParseJson, which stops at the first problem, and reads the
 * surviving rows through the shared instance. The last test uses Parse in CollectAll mode on a
 * detached table, which goes on past a problem and gathers them in a vector.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/config/TipsTemplate.h"
#include "support/LogCapture.h"

namespace {

struct BadTable {
    const char* Name;
    const char* Text;
    const char* Error; // the whole message, or its start when it ends in "..."
    // Rows read before the failing one, which itself is not kept: a fault in row 3 leaves 3.
    int RowsKept;
};

// Each kind of bad input names the file, the row (index and key when known) and the field.
const BadTable BAD_TABLES[] = {
    {"NotJson", R"([{"ID": 1,}])", "Config/EnemyTemplate.json: not valid JSON: parse error at line 1, ...",
     0},
    {"NotAnArray", R"({"ID": 1})", "Config/EnemyTemplate.json: expected a JSON array of rows, found object",
     0},
    {"RowNotAnObject", R"([{"ID": 1}, 7])",
     "Config/EnemyTemplate.json: row 1: expected a JSON object, found number", 1},
    {"WrongTypeNumber", R"([{"ID": 2001}, {"ID": 2002}, {"ID": 2003}, {"ID": 2004, "Hp": "lots"}])",
     "Config/EnemyTemplate.json: row 3 (key 2004): field \"Hp\": expected a number", 3},
    {"WrongTypeFraction", R"([{"ID": 2001, "ATK": 2.5}])",
     "Config/EnemyTemplate.json: row 0 (key 2001): field \"ATK\": expected a whole number", 0},
    {"IntOutOfRange", R"([{"ID": 2001, "HP": 3000000000}])",
     "Config/EnemyTemplate.json: row 0 (key 2001): field \"HP\": number out of range for an int", 0},
    {"WrongTypeBool", R"([{"ID": 2001, "DamageSkin": 1}])",
     "Config/EnemyTemplate.json: row 0 (key 2001): field \"DamageSkin\": expected true or false", 0},
    {"WrongTypeString", R"([{"ID": 2001, "SibingID": 2002}])",
     "Config/EnemyTemplate.json: row 0 (key 2001): field \"SibingID\": expected a string", 0},
    {"WrongTypeKey", R"([{"ID": "2001"}])",
     "Config/EnemyTemplate.json: row 0: field \"ID\": expected a number", 0},
    {"MissingKey", R"([{"ID": 1}, {"HP": 10}])",
     "Config/EnemyTemplate.json: row 1: field \"ID\": missing key", 1},
    {"NullKey", R"([{"id": null}])", "Config/EnemyTemplate.json: row 0: field \"id\": missing key", 0},
    {"DuplicateKey", R"([{"ID": 5}, {"ID": 6}, {"id": 5}])",
     "Config/EnemyTemplate.json: row 2 (key 5): field \"id\": duplicate key, first used in row 0", 2},
};

class ConfigParseErrorTest : public ::testing::TestWithParam<BadTable> {};

TEST_P(ConfigParseErrorTest, NamesFileRowAndFieldAndKeepsTheRowsBefore) {
    const BadTable& bad = GetParam();
    // Made without an argument, the table becomes the shared instance, which is why the static
    // Count at the end sees its rows.
    EnemyConfig enemies;
    testsupport::ExpectErrors log({"Config/EnemyTemplate.json: "});
    auto result = enemies.ParseJson(bad.Text, "Config/EnemyTemplate.json");
    ASSERT_FALSE(result.Ok());
    const std::string error = result.Error().Text();
    std::string expected = bad.Error;
    if (expected.ends_with("...")) {
        expected.resize(expected.size() - 3);
        EXPECT_TRUE(error.starts_with(expected)) << error;
    } else {
        EXPECT_EQ(error, expected);
    }
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, error)) << "the error is also logged";
    // For the duplicate case, keys 5 and 6 are in before the second 5 fails, so 2 rows remain.
    EXPECT_EQ(EnemyConfig::Count(), bad.RowsKept);
}

// The Name column becomes part of the gtest name, so it must be unique and use only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(BadInput, ConfigParseErrorTest, ::testing::ValuesIn(BAD_TABLES),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ConfigParseErrorTest, TextKeyedTablesNeedTheirKeyToo) {
    TipsConfig tips;
    // The expected piece ends before the reason, so it fits both failures below: the missing key
    // and the key of the wrong type.
    testsupport::ExpectErrors log({"Config/TipsTemplate.json: row 0: field \"ID\": "});
    auto result = tips.ParseJson(R"([{"TipsID": "A"}])", "Config/TipsTemplate.json");
    EXPECT_EQ(result.Error().Text(), "Config/TipsTemplate.json: row 0: field \"ID\": missing key");
    result = tips.ParseJson(R"([{"ID": 3}])", "Config/TipsTemplate.json");
    EXPECT_EQ(result.Error().Text(), "Config/TipsTemplate.json: row 0: field \"ID\": expected a string");
}

TEST(ConfigParseErrorTest, CheckingReportsEveryProblemAndKeepsRowsWithAUsableKey) {
    EnemyConfig enemies(EnumConfigInstance::Detached);
    std::vector<engine::Problem> problems;
    // Row 0 has two bad fields but a good key, so it stays. Row 1 has no key and row 2 repeats key
    // 1, so both are dropped. With row 3 that makes 2 rows.
    auto status = enemies.Parse(R"([{"ID": 1, "HP": "x", "ATK": true}, {"HP": 2}, {"ID": 1}, {"ID": 3}])",
                                "Config/EnemyTemplate.json", EnumConfigParseMode::CollectAll, problems);
    EXPECT_EQ(status, EnumConfigLoadStatus::Invalid);
    std::vector<std::string> lines;
    for (const auto& problem : problems)
        lines.push_back(problem.Text());
    // The comparison includes the order: rows ascend, and within row 0 ATK comes before HP
    // although the text has HP first.
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            "Config/EnemyTemplate.json: row 0 (key 1): field \"ATK\": expected a number",
            "Config/EnemyTemplate.json: row 0 (key 1): field \"HP\": expected a number",
            "Config/EnemyTemplate.json: row 1: field \"ID\": missing key",
            "Config/EnemyTemplate.json: row 2 (key 1): field \"ID\": duplicate key, first used in row 0",
        }));
    EXPECT_EQ(enemies.RowCount(), 2u);
    EXPECT_TRUE(enemies.HasIntKey(1));
    EXPECT_TRUE(enemies.HasIntKey(3));
    // A detached table is not published, even after parsing, so the static side still has no
    // instance.
    EXPECT_EQ(EnemyConfig::Instance(), nullptr);
}

} // namespace
