/*
 * Pins the catalog of config tables and then loads those tables from the shipped content. The
 * first test compares names and order with a fixed list and checks that each created table derives
 * its paths from its asset name. The second loads them as shared instances, so the static lookups
 * can then check rows by key. The last drives the loader over a temporary folder to tell a missing
 * file from a file with a bad row.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/config/ConfigCatalog.h"
#include "framework/config/ConfigLoader.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/config/IAPTemplate.h"
#include "framework/config/LevelTemplate.h"
#include "framework/config/TipsTemplate.h"
#include "support/LogCapture.h"
#include "tests/framework/config/ConfigTestSupport.h"

namespace {

TEST(ConfigCatalogTest, ListsTheLoadableTablesInLoadOrder) {
    const std::vector<std::string> expected = {"AnimationTemplate",
                                               "BulletTemplate",
                                               "BuffTemplate",
                                               "ChapterTemplate",
                                               "EffectTemplate",
                                               "EnemyTemplate",
                                               "HpBuyingTemplate",
                                               "LocalizationTemplate",
                                               "LevelTemplate",
                                               "LegsBuyingTemplate",
                                               "RoleTemplate",
                                               "SignInTemplate",
                                               "SkillTemplate",
                                               "SlotTemplate",
                                               "StoryTemplate",
                                               "SoundTemplate",
                                               "TipsTemplate",
                                               "TentacleTemplate",
                                               "TutorialControllerTemplate",
                                               "TutorialTemplate",
                                               "RemoteTemplate",
                                               "PopupParamTemplate",
                                               "IAPTemplate",
                                               "CameraControllerTemplate",
                                               "CameraScriptTemplate",
                                               "PerformanceScriptTemplate"};
    // The vector keeps the catalog's order for the comparison, while the set drops repeats, so a
    // set of 26 proves that no two entries share a table name.
    std::vector<std::string> assets;
    std::set<std::string> tables;
    for (const auto& entry : ConfigCatalog::Loadable()) {
        assets.push_back(entry.AssetName);
        tables.insert(entry.TableName);
    }
    EXPECT_EQ(assets, expected);
    EXPECT_EQ(tables.size(), 26u);
    // Three places where the table name doesn't follow from the asset name: entry 6 is
    // HpBuyingTemplate, 11 is SignInTemplate and 20 is RemoteTemplate. An order change breaks
    // these indexes too.
    EXPECT_STREQ(ConfigCatalog::Loadable()[6].TableName, "HpBuyingConfig");
    EXPECT_STREQ(ConfigCatalog::Loadable()[11].TableName, "SignInRewardConfig");
    EXPECT_STREQ(ConfigCatalog::Loadable()[20].TableName, "LocalPopupConfig");
    ASSERT_EQ(ConfigCatalog::Remote().size(), 2u);
    EXPECT_NE(ConfigCatalog::Find("RemotePopupParamConfig"), nullptr);
    EXPECT_EQ(ConfigCatalog::Find("NoSuchConfig"), nullptr);

    auto tablesMade = ConfigCatalog::CreateLoadable(EnumConfigInstance::Detached);
    // Must be an ASSERT, since the loop below uses the same index into expected, which has 26
    // names.
    ASSERT_EQ(tablesMade.size(), 26u);
    for (size_t i = 0; i < tablesMade.size(); ++i) {
        const BaseConfig& table = *tablesMade[i];
        EXPECT_EQ(table.AssetName(), expected[i]);
        EXPECT_EQ(table.AddressableName(), "Config/" + expected[i]);
        EXPECT_EQ(table.ResourcePath(), "Config/" + expected[i]);
        EXPECT_EQ(table.AssetLoadType(), EnumAssetLoadType::Addressable);
        // The address and resource path carry no extension; only the file name adds .json, as in
        // Config/EnemyTemplate.json.
        EXPECT_EQ(ConfigLoader::FileNameOf(table), "Config/" + expected[i] + ".json");
        EXPECT_GE(table.KeyFieldIndex(), 0) << expected[i];
    }
}

TEST(ConfigCatalogTest, EveryTableLoadsFromTheRealContent) {
    // Shared instances are what LevelConfig, IAPConfig and TipsConfig read in their static calls
    // below, so this vector has to outlive those checks.
    auto tables = ConfigCatalog::CreateLoadable(EnumConfigInstance::Shared);
    for (auto& table : tables) {
        auto result = ConfigLoader::LoadFromContent(*table, ConfigContentFolder::RealContentDir());
        ASSERT_TRUE(result.Ok()) << table->AssetName() << ": " << result.Error().Text();
        EXPECT_EQ(result.Value(), EnumConfigLoadStatus::Loaded) << table->AssetName();
    }
    // Rows whose keys the game relies on.
    EXPECT_EQ(LevelConfig::Count(), 60);
    EXPECT_NE(LevelConfig::GetDataByKey(1001), nullptr);
    EXPECT_NE(LevelConfig::GetDataByKey(10006), nullptr);
    EXPECT_EQ(IAPConfig::Count(), 7);
    for (int id = 1; id <= 7; ++id)
        EXPECT_NE(IAPConfig::GetDataByKey(id), nullptr) << id;
    EXPECT_NE(TipsConfig::GetDataByKey("LoadingTips"), nullptr);
    EXPECT_NE(TipsConfig::GetDataByKey("WeaponTips"), nullptr);
}

TEST(ConfigCatalogTest, AMissingTableFileIsTheResourceError) {
    ConfigContentFolder folder;
    EnemyConfig enemies;
    // Lists a piece of both errors the test provokes, one per load. It has to exist before the
    // first load, because the log checks below ask it what was written.
    testsupport::ExpectErrors log({"path :Config/EnemyTemplate", "Config/EnemyTemplate.json: row 0"});
    auto result = ConfigLoader::LoadFromContent(enemies, folder.Path());
    ASSERT_FALSE(result.Ok());
    // A missing file is reported by resource path, without .json, whereas a row error names the
    // file with its extension.
    EXPECT_EQ(result.Error().Text(), "Resource does not exist exception, path :Config/EnemyTemplate");
    EXPECT_TRUE(log.Has(engine::LogLevel::Debug, "Load config EnemyTemplate"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, result.Error().Text()));

    // The same table object is loaded again after its failure. Now that the file exists, the load
    // gets as far as row 0 and stops at HP, which is a boolean.
    folder.Write("Config/EnemyTemplate.json", R"([{"ID": 1, "HP": false}])");
    result = ConfigLoader::LoadFromContent(enemies, folder.Path());
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().Text(), "Config/EnemyTemplate.json: row 0 (key 1): field \"HP\": expected a number");
}

} // namespace
