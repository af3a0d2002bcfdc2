/*
 * Each test gets its own started application, and a test moves time on by calling Frames rather
 * than waiting. A derived fixture that overrides SetUp must call this one first, since the
 * application and tween manager come from here.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/TweenManager.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

// A headless application with the tween manager ticking in its frames, in a temporary folder.
class AnimTestApp : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id keeps parallel test runs apart, and the counter separates tests within
        // one process.
        _root = std::filesystem::temp_directory_path() /
                ("anim-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(_root / "content");
        std::ofstream(_root / "content" / "settings.json") << "{}";
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = (_root / "data").string();
        o.contentDir = (_root / "content").string();
        app = std::make_unique<engine::Application>(o);
        ASSERT_TRUE(app->Init());
        engine::TweenManager::Install(*app).SeedShakes(7);
        engine::Time::SetTimeScale(1);
    }
    void TearDown() override {
        // Tweens are dropped while the application still exists; the time scale is static, so it
        // would otherwise carry into the next test.
        engine::TweenManager::Instance().Clear();
        engine::Time::SetTimeScale(1);
        app.reset();
        std::error_code ec;
        // With an error code, a failed delete does not throw out of the teardown.
        std::filesystem::remove_all(_root, ec);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            app->Step();
    }

    std::unique_ptr<engine::Application> app;

private:
    std::filesystem::path _root;
};
