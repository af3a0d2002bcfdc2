/*
 * Runs the whole game through app::RunGame, once to its normal end and once with a data folder
 * that cannot be made.
 */
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace {

TEST(RunGame, HeadlessRunOfFixedFramesEndsCleanly) {
    coretest::TempDir data;
    coretest::LogLines log;
    engine::AppOptions o;
    o.headless = true;
    o.frames = 120;
    o.dataDir = data.Path();
    o.contentDir = coretest::ContentDir();
    EXPECT_EQ(app::RunGame(o), 0);
    EXPECT_EQ(log.Errors(), 0u) << log.Dump();
    // The frame count shows that the limit of 120 ended the run.
    EXPECT_EQ(engine::Time::FrameCount(), 120);
    EXPECT_TRUE(std::filesystem::exists(data.Path() + "/game.log"));
}

TEST(RunGame, UnusableDataFolderFailsWithoutRunning) {
    coretest::TempDir data;
    // A plain file cannot hold a folder, so creating "inside" under it fails whatever the user's
    // rights are.
    std::string blocker = data.Path() + "/file";
    std::FILE* f = std::fopen(blocker.c_str(), "w");
    std::fclose(f);
    engine::AppOptions o;
    o.headless = true;
    o.frames = 5;
    o.dataDir = blocker + "/inside";
    o.contentDir = coretest::ContentDir();
    // Must exist before RunGame, since it takes in the error logged during the run.
    testsupport::ExpectErrors log{"cannot create data folder"};
    EXPECT_NE(app::RunGame(o), 0);
    EXPECT_TRUE(log.HasError({"cannot create data folder", "inside"})) << log.Dump();
}

} // namespace
