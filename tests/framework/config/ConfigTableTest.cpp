/*
 * Checks how a config table reads JSON rows and serves them by key. Most tests parse a short text
 * into a table object and then read it back through the static calls of its class, which go to the
 * newest living shared table. The object therefore has to stay in scope while its rows are used.
 * Log capture shows which loads are silent.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/config/LocalizationTemplate.h"
#include "framework/config/SoundTemplate.h"
#include "framework/config/TipsTemplate.h"
#include "support/LogCapture.h"

namespace {

// Row 1 is full, row 2 leaves out most members, and row 3 uses lower-case names, a whole number
// for SPD and a member no field matches. Two tests share this text and rely on those differences.
constexpr const char* ENEMIES = R"([
  {"ID": 2001, "NameID": "ENEMY_SLIME", "HP": 120, "ATK": 7, "SPD": 1.5, "DamageSkin": true, "SibingID": "2002,2003"},
  {"ID": 2002, "HP": 80},
  {"id": 2003, "hp": 60, "spd": 2, "damageskin": false, "sibingid": "2001", "Nonsense": [1, 2]}
])";

TEST(ConfigTableTest, LoadsRowsAndLooksThemUpByKey) {
    EnemyConfig enemies;
    testsupport::LogCapture log;
    auto result = enemies.ParseJson(ENEMIES, "Config/EnemyTemplate.json");
    ASSERT_TRUE(result.Ok()) << result.Error().Text();
    EXPECT_EQ(result.Value(), EnumConfigLoadStatus::Loaded);
    // A good load writes nothing to the log; the empty-text test below shows the contrast.
    EXPECT_TRUE(log.Lines().empty());

    ASSERT_EQ(EnemyConfig::Count(), 3);
    const EnemyTemplate* slime = EnemyConfig::GetDataByKey(2001);
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(slime->NameID, "ENEMY_SLIME");
    EXPECT_EQ(slime->HP, 120);
    EXPECT_EQ(slime->ATK, 7);
    EXPECT_FLOAT_EQ(slime->SPD, 1.5f);
    EXPECT_TRUE(slime->DamageSkin);
    EXPECT_EQ(slime->SibingID, "2002,2003");
    // The same shared row every time.
    EXPECT_EQ(EnemyConfig::GetDataByKey(2001), slime);

    // Absent members keep their defaults.
    const EnemyTemplate* second = EnemyConfig::GetDataByKey(2002);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->ATK, 0);
    EXPECT_FLOAT_EQ(second->SPD, 0);
    EXPECT_FALSE(second->DamageSkin);
    EXPECT_TRUE(second->NameID.empty());

    // Missing keys, including 0 (used everywhere as "none"), are null.
    EXPECT_EQ(EnemyConfig::GetDataByKey(0), nullptr);
    EXPECT_EQ(EnemyConfig::GetDataByKey(9999), nullptr);

    // Data iterates in file order.
    std::vector<int> ids;
    for (const auto& row : EnemyConfig::Data())
        ids.push_back(row.ID);
    EXPECT_EQ(ids, (std::vector<int>{2001, 2002, 2003}));
}

TEST(ConfigTableTest, MemberNamesMatchInAnyLetterCaseAndUnknownMembersAreIgnored) {
    EnemyConfig enemies;
    ASSERT_TRUE(enemies.ParseJson(ENEMIES, "Config/EnemyTemplate.json").Ok());
    const EnemyTemplate* third = EnemyConfig::GetDataByKey(2003);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->HP, 60);
    EXPECT_FLOAT_EQ(third->SPD, 2.0f);
    EXPECT_EQ(third->SibingID, "2001");

    // Misspelt member names are the real names: a corrected spelling is just an unknown member.
    SoundConfig sounds;
    // Upper and lower case are mixed both ways, in the key member as well, so matching can't
    // depend on how a name is written in the file.
    ASSERT_TRUE(
        sounds.ParseJson(R"([{"KEY": 5001, "resource": "Audio/Music5001", "ISLOOP": true}])", "s").Ok());
    ASSERT_NE(SoundConfig::GetDataByKey(5001), nullptr);
    EXPECT_EQ(SoundConfig::GetDataByKey(5001)->Resource, "Audio/Music5001");
    EXPECT_TRUE(SoundConfig::GetDataByKey(5001)->IsLoop);

    // This becomes the newest shared table while enemies is still alive, so the lookup below reads
    // its single row. SiblingID matches no field, so SibingID keeps its empty default and the
    // parse still succeeds.
    EnemyConfig corrected;
    ASSERT_TRUE(corrected.ParseJson(R"([{"ID": 1, "SiblingID": "2"}])", "e").Ok());
    EXPECT_EQ(EnemyConfig::GetDataByKey(1)->SibingID, "");
}

TEST(ConfigTableTest, TextKeyedTablesLookUpByText) {
    LocalizationConfig texts;
    ASSERT_TRUE(texts
                    .ParseJson(R"([
      {"ID": "HELLO", "TEXT_EN": "Hello", "TEXT_KR": "안녕하세요"},
      {"ID": "", "TEXT_EN": "empty key"}
    ])",
                               "Config/LocalizationTemplate.json")
                    .Ok());
    ASSERT_NE(LocalizationConfig::GetDataByKey("HELLO"), nullptr);
    EXPECT_EQ(LocalizationConfig::GetDataByKey("HELLO")->TEXT_KR, "안녕하세요");
    EXPECT_EQ(LocalizationConfig::GetDataByKey("hello"), nullptr); // keys are exact
    EXPECT_EQ(LocalizationConfig::GetDataByKey("MISSING"), nullptr);
    ASSERT_NE(LocalizationConfig::GetDataByKey(""), nullptr);
}

TEST(ConfigTableTest, StaticLookupsReadTheNewestSharedTable) {
    // With no shared table alive, the static calls answer null, zero or an empty range, so callers
    // can ask before anything is loaded.
    EXPECT_EQ(TipsConfig::Instance(), nullptr);
    EXPECT_EQ(TipsConfig::GetDataByKey("LoadingTips"), nullptr);
    EXPECT_EQ(TipsConfig::Count(), 0);
    EXPECT_TRUE(TipsConfig::Data().empty());
    {
        TipsConfig first;
        ASSERT_TRUE(first.ParseJson(R"([{"ID": "LoadingTips", "TipsID": "A,B"}])", "t").Ok());
        {
            // Built after first, yet being detached it neither takes its place nor clears it when
            // it goes out of scope.
            TipsConfig checking(EnumConfigInstance::Detached); // the validator's own copy
            ASSERT_TRUE(checking.ParseJson("[]", "t").Ok());
            EXPECT_EQ(TipsConfig::Instance(), &first);
        }
        EXPECT_EQ(TipsConfig::Count(), 1);
        // Takes over on construction, before any parse, so rows of first can't be reached through
        // the static calls from here on.
        TipsConfig second;
        EXPECT_EQ(TipsConfig::Instance(), &second);
        EXPECT_EQ(TipsConfig::GetDataByKey("LoadingTips"), nullptr); // a fresh table starts empty
    }
    // Both tables are gone here, and the shared pointer is null again instead of pointing at a
    // destroyed table.
    EXPECT_EQ(TipsConfig::Instance(), nullptr);
    EXPECT_EQ(TipsConfig::GetDataByKey("LoadingTips"), nullptr);
}

TEST(ConfigTableTest, EmptyTextLogsAndEmptyArrayLoadsQuietly) {
    {
        EnemyConfig enemies;
        testsupport::LogCapture log;
        auto result = enemies.ParseJson("", "Config/EnemyTemplate.json");
        ASSERT_TRUE(result.Ok());
        // Text without content is still a success, but has a status of its own and leaves a debug
        // line. An array without rows counts as Loaded and logs nothing.
        EXPECT_EQ(result.Value(), EnumConfigLoadStatus::Empty);
        EXPECT_TRUE(log.Has(engine::LogLevel::Debug, "Config EnemyTemplate is empty"));
        EXPECT_EQ(EnemyConfig::Count(), 0);
    }
    {
        EnemyConfig enemies;
        testsupport::LogCapture log;
        auto result = enemies.ParseJson(" [ ] ", "Config/EnemyTemplate.json");
        ASSERT_TRUE(result.Ok());
        EXPECT_EQ(result.Value(), EnumConfigLoadStatus::Loaded);
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(EnemyConfig::Count(), 0);
    }
}

TEST(ConfigTableTest, NumbersAreReadStrictly) {
    EnemyConfig enemies;
    // 5.0 is accepted as key 5 because its value is whole. HP and ATK sit on the two limits of a
    // 32-bit int, and SPD shows that a float field takes an integer.
    ASSERT_TRUE(
        enemies.ParseJson(R"([{"ID": 5.0, "HP": 2147483647, "ATK": -2147483648, "SPD": 3}])", "e").Ok());
    const EnemyTemplate* row = EnemyConfig::GetDataByKey(5);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->HP, 2147483647);
    EXPECT_EQ(row->ATK, -2147483648);
    EXPECT_FLOAT_EQ(row->SPD, 3.0f);
}

} // namespace
