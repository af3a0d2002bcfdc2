/*
 * Runs the table load against game content on disk and checks how far it gets, what its hooks
 * report and which tables end up filled. Each test points the content folder at real or damaged
 * content, builds a module and lets the fixture play the frame loop until the load routine ends.
 * The content folder, the clock and the hooks are static state shared by the whole process, so the
 * folder must be set before the load starts and the fixture puts everything back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "framework/config/ConfigCatalog.h"
#include "framework/config/ConfigLoader.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/GameConfigModule.h"
#include "framework/config/LegsBuyingTemplate.h"
#include "framework/config/LevelTemplate.h"
#include "framework/config/LocalizationTemplate.h"
#include "support/LogCapture.h"
#include "tests/framework/config/ConfigTestSupport.h"

namespace {

// Changes the rows of the level table in a copied content folder.
void RewriteLevels(const ConfigContentFolder& folder,
                   const std::function<void(nlohmann::ordered_json&)>& change) {
    // A failed ASSERT in a helper ends only the helper: the test that called it goes on, here with
    // the table unchanged.
    auto text = ConfigLoader::ReadFile(folder.Path() + "/Config/LevelTemplate.json");
    ASSERT_TRUE(text.Ok()) << text.Error().Text();
    auto rows = nlohmann::ordered_json::parse(text.Value());
    change(rows);
    folder.Write("Config/LevelTemplate.json", rows.dump());
}

class GameConfigModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept so that TearDown can restore it; a later test would otherwise read from a temporary
        // folder of this one.
        _previousContentDir = engine::Paths::ContentDir();
        engine::Time::Reset();
        GameConfigModule::SetProgressHook([this](int progress) { _progress.push_back(progress); });
        GameConfigModule::SetTrackEventHook(
            [this](std::string_view event, std::string_view key, std::string_view value) {
                // A string_view owns no text, so the parts are copied to stay readable after the
                // hook returns.
                _tracked.emplace_back(std::string(event), std::string(key), std::string(value));
            });
    }
    void TearDown() override {
        // Both hooks capture this fixture object, which is destroyed after the test, so they have
        // to go before it does.
        GameConfigModule::SetProgressHook(nullptr);
        GameConfigModule::SetTrackEventHook(nullptr);
        engine::Paths::SetContentDir(_previousContentDir);
        engine::Time::Reset();
    }

    // Runs the load routine frame by frame; returns the frames it took, or -1 if it never ended.
    int RunLoad(int frameLimit = 200) {
        engine::Routine routine = GameConfigModule::LoadConfig();
        // A routine that is already over when it begins counts as 0 frames, which is the result
        // without a module.
        if (!routine.Begin())
            return 0;
        // Frames count from 1 and the last step is included: a routine whose third step returns
        // false gives 3. The limit turns a load that hangs into -1 and a failed comparison.
        for (int frame = 1; frame <= frameLimit; ++frame) {
            engine::Time::Advance(1.0 / 60.0, 1.0 / 60.0);
            if (!routine.Step(engine::RoutinePhase::Frame))
                return frame;
        }
        return -1;
    }

    std::string _previousContentDir;
    std::vector<int> _progress;
    std::vector<std::tuple<std::string, std::string, std::string>> _tracked;
};

} // namespace

TEST_F(GameConfigModuleTest, LoadingTheGameContentReportsOneStepPerTableAndLoadsThemAll) {
    engine::Paths::SetContentDir(ConfigContentFolder::RealContentDir());
    GameConfigModule module;
    // The table count follows the module: it is LOADABLE_COUNT while one exists and 0 in the last
    // test, which builds none.
    ASSERT_EQ(GameConfigModule::Count(), ConfigCatalog::LOADABLE_COUNT);

    EXPECT_EQ(RunLoad(), ConfigCatalog::LOADABLE_COUNT); // one frame per table
    std::vector<int> expected;
    // Progress is a running number starting at 1, so three tables would report 1, 2, 3.
    for (int i = 1; i <= ConfigCatalog::LOADABLE_COUNT; ++i)
        expected.push_back(i);
    EXPECT_EQ(_progress, expected);
    EXPECT_FALSE(GameConfigModule::HasFailed());
    EXPECT_TRUE(GameConfigModule::LoadStatus().Ok());
    for (const auto& config : module.Configs())
        EXPECT_TRUE(config->IsLoaded()) << config->AssetName();
    EXPECT_GT(LocalizationConfig::Count(), 0);
    // This is the row count of the real content, so adding or removing a level means changing the
    // number here.
    EXPECT_EQ(LevelConfig::Count(), 60);
    EXPECT_TRUE(_tracked.empty());
}

TEST_F(GameConfigModuleTest, ABrokenTableStopsTheLoadWithAnErrorNamingTableRowAndField) {
    struct Case {
        const char* name;
        std::function<void(const ConfigContentFolder&)> breakIt;
        // Each part must occur somewhere in the error text; their order is not checked.
        std::vector<std::string> errorParts;
        bool tracked; // only a missing table sends the analytics event
    };
    const Case cases[] = {
        {"wrong type",
         [](const ConfigContentFolder& f) {
             // Rows are counted from 0, so this is the fourth row, the one with key 1004, and the
             // error has to name both.
             RewriteLevels(f, [](auto& rows) { rows[3]["InGameGuide"] = "twice"; });
         },
         {"LevelConfig", "Config/LevelTemplate.json", "row 3", "(key 1004)", "\"InGameGuide\""},
         false},
        {"duplicate key",
         [](const ConfigContentFolder& f) { RewriteLevels(f, [](auto& rows) { rows[5]["ID"] = 1001; }); },
         {"LevelConfig", "Config/LevelTemplate.json", "row 5", "\"ID\"", "duplicate key"},
         false},
        {"not JSON",
         [](const ConfigContentFolder& f) { f.Write("Config/LevelTemplate.json", "[{\"ID\": 1001,"); },
         {"LevelConfig", "Config/LevelTemplate.json", "not valid JSON"},
         false},
        {"missing",
         [](const ConfigContentFolder& f) {
             std::filesystem::remove(f.Path() + "/Config/LevelTemplate.json");
         },
         {"LevelConfig", "Resource does not exist exception, path :Config/LevelTemplate"},
         true},
    };
    // LevelConfig is the ninth table.
    const std::vector<int> progressUpToLevels = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that the damage of one does not reach the next.
        ConfigContentFolder folder;
        folder.CopyRealContent();
        c.breakIt(folder);
        engine::Paths::SetContentDir(folder.Path());
        // SetUp runs once for the whole loop, so the records of the case before are cleared by
        // hand.
        _progress.clear();
        _tracked.clear();
        testsupport::ExpectErrors log({"Config/LevelTemplate", "Config table LevelConfig did not load"});
        GameConfigModule module;

        const int frames = RunLoad();
        // Eight good tables take a frame each and the ninth fails within its own frame, which
        // makes 9.
        EXPECT_EQ(frames, 9); // ends at the broken table, no waiting for ever
        // The broken table still reports its number, so progress 9 does not mean that nine tables
        // loaded.
        EXPECT_EQ(_progress, progressUpToLevels);
        EXPECT_TRUE(GameConfigModule::HasFailed());
        const std::string error = GameConfigModule::LoadStatus().Error().Text();
        for (const std::string& part : c.errorParts)
            EXPECT_NE(error.find(part), std::string::npos) << error << " lacks " << part;
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, error));
        // Configs counts from 0: index 8 is LevelConfig, the ninth table, and index 9 is the one
        // after it.
        EXPECT_FALSE(module.Configs()[8]->IsLoaded());
        EXPECT_FALSE(module.Configs()[9]->IsLoaded());
        EXPECT_EQ(LegsBuyingConfig::Count(), 0); // the tables after it are not loaded
        // An ASSERT, because the next check reads the first element and needs it to exist.
        ASSERT_EQ(_tracked.size(), c.tracked ? 1u : 0u);
        if (c.tracked) {
            EXPECT_EQ(_tracked[0], std::make_tuple(std::string("game_loadingfail"), std::string("load_error"),
                                                   std::string("resource config doesn't exist")));
        }
    }
}

TEST_F(GameConfigModuleTest, AnEmptyTableLoadsEmptyAndTheLoadGoesOn) {
    ConfigContentFolder folder;
    folder.CopyRealContent();
    // An empty file is neither a missing one nor bad JSON: the table ends with no rows, a debug
    // line is logged and the tables after it still load.
    folder.Write("Config/LevelTemplate.json", "");
    engine::Paths::SetContentDir(folder.Path());
    testsupport::LogCapture log;
    GameConfigModule module;
    EXPECT_EQ(RunLoad(), ConfigCatalog::LOADABLE_COUNT);
    EXPECT_FALSE(GameConfigModule::HasFailed());
    EXPECT_EQ(LevelConfig::Count(), 0);
    EXPECT_GT(LegsBuyingConfig::Count(), 0);
    EXPECT_TRUE(log.Has(engine::LogLevel::Debug, "Config LevelTemplate is empty"));
    EXPECT_EQ(_progress.size(), static_cast<size_t>(ConfigCatalog::LOADABLE_COUNT));
}

TEST_F(GameConfigModuleTest, WithoutTheModuleTheRoutineEndsAtOnce) {
    // With no tables there is nothing to step through, and that counts as a normal end, not as a
    // failure.
    EXPECT_EQ(GameConfigModule::Count(), 0);
    EXPECT_EQ(RunLoad(), 0);
    EXPECT_FALSE(GameConfigModule::HasFailed());
    EXPECT_TRUE(_progress.empty());
}
