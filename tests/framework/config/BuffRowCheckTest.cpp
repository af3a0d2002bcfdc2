/*
 * Checks buff rows on three levels. BuffParamFormat turns the text parameters of a single row into
 * numbers, vectors and lists according to its buff type. BuffRowCheck then looks across tables for
 * missing rows, values out of range and buffs that list each other in a circle. A last test runs
 * ConfigValidator over a content folder to show that such errors reach its report. Throughout, an
 * error has to name the table, the row's key and the field.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/config/BuffParamFormat.h"
#include "framework/config/BuffRowCheck.h"
#include "framework/config/BuffTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/ConfigValidator.h"
#include "framework/config/EnemyTemplate.h"
#include "tests/framework/config/ConfigTestSupport.h"

namespace {

// Parameters left out stay empty, which is how the cases below express a missing one.
BuffTemplate Row(int type, const char* p1 = "", const char* p2 = "", const char* p3 = "") {
    BuffTemplate row;
    // The key follows from the type, so a row of type 4 has key 8004, and error texts can be
    // checked against it.
    row.ID = 8000 + type;
    row.BuffType = type;
    row.Param1 = p1;
    row.Param2 = p2;
    row.Param3 = p3;
    return row;
}

TEST(BuffParamFormat, ReadsEachKindsParameters) {
    // A value is stored at the index of its parameter, whatever its type: Param1 goes to Ints[0],
    // and Param2 and Param3 go to Floats[1] and Floats[2]. Spaces around a number are ignored.
    auto speed = BuffParamFormat::Read(Row(1, "1", " 0.25 ", "-0.5"));
    ASSERT_TRUE(speed) << speed.Error().Text();
    EXPECT_EQ(speed->Ints[0], 1);
    EXPECT_FLOAT_EQ(speed->Floats[1], 0.25f);
    EXPECT_FLOAT_EQ(speed->Floats[2], -0.5f);

    // Type 4 reads Param2 as an "x,y" pair into Vector, and a leading plus sign is accepted, so
    // "+90" gives 90.
    auto spawner = BuffParamFormat::Read(Row(4, "3001", "1.5, -2", "+90"));
    ASSERT_TRUE(spawner) << spawner.Error().Text();
    EXPECT_EQ(spawner->Ints[0], 3001);
    EXPECT_FLOAT_EQ(spawner->Vector.x, 1.5f);
    EXPECT_FLOAT_EQ(spawner->Vector.y, -2);
    EXPECT_FLOAT_EQ(spawner->Floats[2], 90);

    // Type 15 takes lists: IDs from Param1 and names from Param2, with the spaces after commas
    // removed. The whole number in Param3 lands in Ints[2].
    auto batch = BuffParamFormat::Read(Row(15, "3001,3002, 3003", "b1, b2", "1000"));
    ASSERT_TRUE(batch) << batch.Error().Text();
    EXPECT_EQ(batch->Ids, (std::vector<int>{3001, 3002, 3003}));
    EXPECT_EQ(batch->Names, (std::vector<std::string>{"b1", "b2"}));
    EXPECT_EQ(batch->Ints[2], 1000);

    // Kinds without parameters read nothing, whatever the row holds.
    EXPECT_TRUE(BuffParamFormat::Read(Row(13, "anything")));
    EXPECT_TRUE(BuffParamFormat::Read(Row(101)));
}

TEST(BuffParamFormat, AMalformedParameterNamesTableRowAndField) {
    struct Case {
        BuffTemplate row;
        const char* field;
    };
    // Each row breaks one parameter and leaves those before it valid, so the reported field is
    // unambiguous. Type 17 takes a single ID and refuses "8001,8002", while type 19 takes a list
    // and fails on its item "x". Type 11 needs a second ID, which is missing here.
    const Case cases[] = {
        {Row(8, "fast", "3"), "Param1"},                // period not a whole number
        {Row(8, "500", "2.5"), "Param2"},               // damage not a whole number
        {Row(8, "500"), "Param2"},                      // damage missing
        {Row(6, ""), "Param1"},                         // distance missing
        {Row(6, "5m"), "Param1"},                       // trailing text
        {Row(9, "inf"), "Param1"},                      // not a finite number
        {Row(4, "3001", "1.5", "0"), "Param2"},         // one number for "x,y"
        {Row(4, "3001", "1,2,3", "0"), "Param2"},       // three numbers for "x,y"
        {Row(4, "3001", "1,2", ""), "Param3"},          // angle missing
        {Row(15, "3001,,3002", "b1", "300"), "Param1"}, // empty item
        {Row(15, "3001", "", "300"), "Param2"},         // no bone
        {Row(15, "3001", "b1", "0.3"), "Param3"},       // gap in whole ms
        {Row(19, "8001,x"), "Param1"},
        {Row(19, ""), "Param1"},
        {Row(17, "8001,8002"), "Param1"},
        {Row(11, "3101"), "Param2"},
    };
    for (const Case& c : cases) {
        auto read = BuffParamFormat::Read(c.row);
        // Ends the test if the row was read after all, because Error() on the next line needs a
        // failed result.
        ASSERT_FALSE(read) << c.row.BuffType << " " << c.field;
        const std::string text = read.Error().Text();
        EXPECT_NE(text.find("BuffTemplate"), std::string::npos) << text;
        EXPECT_NE(text.find("key " + std::to_string(c.row.ID)), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("field \"") + c.field + "\""), std::string::npos) << text;
    }
}

TEST(BuffParamFormat, KnowsWhichTypesHaveAClass) {
    for (int type : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 101})
        EXPECT_TRUE(BuffParamFormat::HasBuffClass(type)) << type;
    // Known and having a class are separate questions: 0 and 2 are valid types without a class,
    // while 20, 100 and -1 are not types at all.
    for (int type : {0, 2})
        EXPECT_TRUE(BuffParamFormat::IsKnownType(type) && !BuffParamFormat::HasBuffClass(type)) << type;
    for (int type : {20, 100, -1})
        EXPECT_FALSE(BuffParamFormat::IsKnownType(type)) << type;
}

// The check over tables of its own.
class BuffRowCheckTest : public ::testing::Test {
protected:
    // Parses the given rows beside a fixed enemy table, runs the check and returns the error
    // texts. Both tables live only for this call, so the errors are turned into strings before it
    // returns.
    std::vector<std::string> Check(const char* buffRows) {
        BuffConfig buffs(EnumConfigInstance::Detached);
        EnemyConfig enemies(EnumConfigInstance::Detached);
        EXPECT_TRUE(buffs.ParseJson(buffRows, "BuffTemplate.json"));
        // These two are the only enemies, so a spawner that names 3999 or 3998 points at a missing
        // row.
        EXPECT_TRUE(enemies.ParseJson(R"([{"ID": 3001}, {"ID": 3101}])", "EnemyTemplate.json"));
        std::vector<engine::Problem> errors;
        // The check asks for tables by name and gets null for a name not served here. The return
        // type is written out because the branches return different pointer types.
        BuffRowCheck([&](std::string_view name) -> const BaseConfig* {
            if (name == "BuffConfig")
                return &buffs;
            if (name == "EnemyConfig")
                return &enemies;
            return nullptr;
        }).Run(errors);
        std::vector<std::string> lines;
        for (const auto& error : errors)
            lines.push_back(error.Text());
        return lines;
    }
    // All pieces have to occur in the same line, so a key from one error and a field from another
    // do not count as a match.
    static bool Any(const std::vector<std::string>& lines, std::initializer_list<const char*> pieces) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return std::all_of(pieces.begin(), pieces.end(),
                               [&](const char* p) { return line.find(p) != std::string::npos; });
        });
    }
};

// Row 8003 lists 8004, which comes later in the table and itself points to 8001. References may go
// forward and through several rows, as long as they do not come back round.
TEST_F(BuffRowCheckTest, WellFormedRowsPass) {
    EXPECT_TRUE(Check(R"([
      {"ID": 8001, "BuffType": 101, "Duration": 3000},
      {"ID": 8002, "BuffType": 4, "Param1": "3001", "Param2": "1,2", "Param3": "0"},
      {"ID": 8003, "BuffType": 19, "Param1": "8001,8004"},
      {"ID": 8004, "BuffType": 17, "Param1": "8001"},
      {"ID": 8005, "BuffType": 15, "Param1": "3001,3101", "Param2": "a,b", "Param3": "500"}
    ])")
                    .empty());
}

TEST_F(BuffRowCheckTest, EachFaultNamesItsRowAndField) {
    // Eleven rows give nine errors, because 8109, 8110 and 8111 form one circle that is reported
    // once, at 8109. Row 8104 reads well as a number and fails only on its range, since a period
    // has to be above 0. Row 8108 also lists 8101, which exists, so only its reference to itself
    // is reported.
    const std::vector<std::string> lines = Check(R"([
      {"ID": 8101, "BuffType": 20},
      {"ID": 8102, "BuffType": 2},
      {"ID": 8103, "BuffType": 8, "Param1": "fast", "Param2": "3"},
      {"ID": 8104, "BuffType": 8, "Param1": "0", "Param2": "3"},
      {"ID": 8105, "BuffType": 4, "Param1": "3999", "Param2": "1,2", "Param3": "0"},
      {"ID": 8106, "BuffType": 11, "Param1": "3101", "Param2": "3998"},
      {"ID": 8107, "BuffType": 17, "Param1": "8999"},
      {"ID": 8108, "BuffType": 19, "Param1": "8108,8101"},
      {"ID": 8109, "BuffType": 19, "Param1": "8110"},
      {"ID": 8110, "BuffType": 19, "Param1": "8111"},
      {"ID": 8111, "BuffType": 19, "Param1": "8109"}
    ])");
    struct Expected {
        const char* key;
        const char* field;
        const char* what;
    };
    const Expected expected[] = {
        {"(key 8101)", "BuffType", "not a buff type"},
        {"(key 8102)", "BuffType", "no buff class"},
        {"(key 8103)", "Param1", "\"fast\" is not a whole number"},
        {"(key 8104)", "Param1", "above 0"},
        {"(key 8105)", "Param1", "no row 3999 in Config/EnemyTemplate.json"},
        {"(key 8106)", "Param2", "no row 3998 in Config/EnemyTemplate.json"},
        {"(key 8107)", "Param1", "no row 8999 in Config/BuffTemplate.json"},
        {"(key 8108)", "Param1", "lists itself"},
        {"(key 8109)", "Param1", "8109 -> 8110 -> 8111 -> 8109"},
    };
    for (const Expected& e : expected)
        EXPECT_TRUE(Any(lines, {"BuffTemplate.json", e.key, e.field, e.what})) << e.key << " " << e.what;
    // Any() proves that each expected error is there; the count proves that there are no others.
    EXPECT_EQ(lines.size(), std::size(expected)) << ::testing::PrintToString(lines);
}

TEST(BuffRowCheckInValidator, TheValidatorReportsAMalformedBuffRow) {
    ConfigContentFolder folder;
    folder.CopyRealContent();
    // Replaces the whole buff table by one good row and one whose Param1, "far", is not a number.
    folder.Write("Config/BuffTemplate.json",
                 R"([{"ID": 8001, "BuffType": 101, "Duration": 3000},
                     {"ID": 8002, "BuffType": 6, "Duration": 1000, "Param1": "far"}])");
    ConfigValidator validator(folder.Path());
    validator.Run();
    const auto& errors = validator.Errors();
    // Looks for the one error among all of them, because other copied tables may name buffs that
    // the replaced table no longer has.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const engine::Problem& p) {
        const std::string text = p.Text();
        return text.find("BuffTemplate.json") != std::string::npos &&
               text.find("key 8002") != std::string::npos && text.find("Param1") != std::string::npos;
    }));
}

} // namespace
