#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/services/MemoryAnalyticsSink.h"
#include "framework/save/GamePrefs.h"
#include "services/TrackDefine.h"
#include "services/TrackHelper.h"

// A fresh data folder, a memory sink and known settings for every analytics test.
class AnalyticsTest : public ::testing::Test {
protected:
    static constexpr const char* FINISH_TOKEN = "fin001";

    void SetUp() override {
        static int counter = 0;
        _dataDir = std::filesystem::temp_directory_path() /
                   ("analytics-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(_dataDir);
        std::filesystem::create_directories(_dataDir);
        _previousDataDir = engine::Paths::DataDir();
        engine::Paths::SetDataDir(_dataDir.string());
        engine::Settings::Clear();
        engine::Settings::Set(TrackDefine::TOKEN_SETTING, EveryToken());
        engine::Settings::Set(TrackHelper::APP_KEY_SETTING, "TestProductAnalyticsKey0000000001");
        engine::Settings::Set(TrackHelper::APP_TOKEN_SETTING, "testtoken001");
        engine::Time::Reset();
        _logSink = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { _log.emplace_back(line); });
    }
    void TearDown() override {
        engine::Log::RemoveSink(_logSink);
        TrackHelper::Shutdown();
        GamePrefs::Unload();
        engine::Settings::Clear();
        engine::Paths::SetDataDir(_previousDataDir);
        std::error_code error;
        std::filesystem::remove_all(_dataDir, error);
    }

    // A token for every event that has one, as the shipped settings give: the finish event's
    // is known to the tests.
    static nlohmann::json EveryToken() {
        nlohmann::json tokens = nlohmann::json::object();
        int next = 0;
        for (const char* event : TrackDefine::TokenEvents()) {
            const std::string number = std::to_string(next++);
            tokens[event] = "tok" + std::string(3 - number.size(), '0') + number;
        }
        tokens[TrackDefine::LEVEL_FINISH] = FINISH_TOKEN;
        return tokens;
    }

    // Starts the hub on a new memory sink, as a fresh start of the game would.
    void Start() {
        _sink = std::make_shared<engine::MemoryAnalyticsSink>();
        TrackHelper::UseSink(_sink);
        TrackHelper::Initialize();
    }
    // Ends this run of the game and begins the next one in the same data folder.
    void Restart() {
        TrackHelper::Shutdown();
        GamePrefs::Unload();
        Start();
    }

    bool Logged(std::string_view text) const {
        for (const std::string& line : _log)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::filesystem::path _dataDir;
    std::string _previousDataDir;
    std::shared_ptr<engine::MemoryAnalyticsSink> _sink;
    std::vector<std::string> _log;
    int _logSink = 0;
};
