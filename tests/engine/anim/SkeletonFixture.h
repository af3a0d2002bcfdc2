/*
 * Supplies a skeleton as JSON text, a parser call for it and a test base class that serves the
 * same text from disk through the asset store. Tests of the animation state alone use LoadFixture
 * and FRAME; tests that need scene objects or loading derive from SkeletonContentTest and call
 * StartApp from their SetUp. The expected numbers in those tests follow from the bone positions,
 * key times and durations in the text, so a change here shifts them.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include <gtest/gtest.h>

#include "engine/anim/SkeletonData.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"

// A small skeleton: root -> body (x 1, turned 90) -> arm (x 2), slots body and eye, a "Damaged"
// skin, and animations for timing, mixing, events and attachment switches.
inline const char* SKELETON_FIXTURE = R"({
  "skeleton": "Fixture",
  "bones": [
    { "name": "root" },
    { "name": "body", "parent": "root", "x": 1, "rotation": 90 },
    { "name": "arm", "parent": "body", "x": 2, "length": 1 }
  ],
  "slots": [
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "eye", "bone": "arm", "attachment": "open", "color": "#ffffff" }
  ],
  "skins": {
    "default": {
      "body": { "body": { "type": "rect", "width": 2, "height": 1, "fill": "#ff0000" } },
      "eye": { "open": { "type": "circle", "radius": 0.5, "fill": "#ffffff", "outline": "#000000", "outlineWidth": 0.1 },
               "closed": { "type": "rect", "width": 1, "height": 0.1, "fill": "#000000" } }
    },
    "Damaged": {
      "body": { "body": { "type": "polygon", "points": [[0, 0], [1, 0], [1, 1], [0.5, 0.4], [0, 1]], "fill": "#550000" } }
    }
  },
  "events": { "hit": { "int": 1 }, "done": {} },
  "animations": {
    "turn": { "bones": { "body": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } } },
    "step": { "bones": { "body": { "rotate": [ { "time": 0, "angle": 0, "curve": "stepped" },
                                                { "time": 0.5, "angle": 40, "curve": [0.5, 0, 0.5, 1] },
                                                { "time": 1, "angle": 80 } ] } } },
    "half": { "duration": 0.5, "bones": { "arm": { "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 0.5, "x": 1, "y": 0 } ] } },
              "events": [ { "time": 0, "name": "done", "string": "start" }, { "time": 0.25, "name": "hit", "float": 2.5 },
                          { "time": 0.5, "name": "done" } ] },
    "up": { "duration": 0.5, "bones": { "body": { "translate": [ { "time": 0, "x": 0, "y": 1 } ],
                                                  "scale": [ { "time": 0, "x": 2, "y": 2 } ] } } },
    "left": { "duration": 0.5, "bones": { "body": { "translate": [ { "time": 0, "x": -1, "y": 0 } ] } } },
    "blink": { "duration": 1, "slots": { "eye": { "attachment": [ { "time": 0, "name": "open" }, { "time": 0.5, "name": "closed" } ],
                                                   "color": [ { "time": 0, "color": "#ffffff" }, { "time": 1, "color": "#00000000" } ] } } }
  }
})";

// Parses anew on every call, so tests do not share data. A parse error is reported with EXPECT
// because ASSERT cannot be used in a function that returns a value; the caller then gets null and
// carries on. The error text is read only when the check fails.
inline std::shared_ptr<engine::SkeletonData> LoadFixture() {
    auto data = engine::SkeletonData::Parse(SKELETON_FIXTURE, "Fixture.skel.json");
    EXPECT_TRUE(data) << data.Error().Text();
    return data ? *data : nullptr;
}

// Thirty of these make up the 0.5 s of "half", which is why so many expectations name frame 30.
constexpr float FRAME = 1.0f / 60.0f;

// A headless application over a fresh content folder whose Skeletons/ holds the fixture as
// Fixture.skel.json beside the given extra files, with the asset store installed.
class SkeletonContentTest : public ::testing::Test {
protected:
    // Call under ASSERT_NO_FATAL_FAILURE: it stops at an application that fails to start.
    void StartApp(std::initializer_list<std::pair<const char*, const char*>> extraSkeletons) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name make the folder unique, so tests running at the same
        // time do not write into or delete each other's files.
        root = std::filesystem::temp_directory_path() /
               ("skeleton-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        std::filesystem::path skeletons = root / "content" / "Skeletons";
        std::filesystem::create_directories(skeletons);
        std::ofstream(root / "content" / "settings.json") << "{}";
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file. All files are therefore complete before the application starts and reads the
        // folder.
        std::ofstream(skeletons / "Fixture.skel.json") << SKELETON_FIXTURE;
        for (const auto& [name, text] : extraSkeletons)
            std::ofstream(skeletons / name) << text;
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = (root / "data").string();
        o.contentDir = (root / "content").string();
        app = std::make_unique<engine::Application>(o);
        ASSERT_TRUE(app->Init());
        store = engine::AssetStore::Install(*app);
    }
    void TearDown() override {
        // The store was installed on the application, so it goes first, then the application, and
        // the folder last, when nothing uses its files any more. googletest also calls TearDown
        // after a fatal failure in SetUp, so app may be null here and no store may have been
        // installed.
        engine::AssetStore::Uninstall();
        app.reset();
        // With an error code remove_all does not throw, so a leftover temporary folder does not
        // fail the test.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    std::filesystem::path root;
    std::unique_ptr<engine::Application> app;
    // Not deleted by this class: Uninstall in TearDown ends its use. It stays null if StartApp
    // stops early.
    engine::AssetStore* store = nullptr;
};
