#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Problem.h"
#include "engine/core/Routine.h"
#include "framework/config/BaseConfig.h"
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// Owns the 26 loadable tables and loads them during boot, one table per frame.
class GameConfigModule : public SingletonModule<GameConfigModule> {
public:
    GAME_TYPE_KEY(GameConfigModule);
    // Receives the boot progress after each table: 1, 2, ... 26. The game UI module sets it to
    // dispatch its loading-progress message (it lives in a layer above this one).
    using ProgressHook = std::function<void(int progress)>;
    // Sends one analytics event with one text parameter (the analytics hub is above this layer).
    using TrackEventHook =
        std::function<void(std::string_view eventName, std::string_view key, std::string_view value)>;

    static constexpr const char* LOADING_FAIL_EVENT = "game_loadingfail";
    static constexpr const char* LOADING_FAIL_KEY = "load_error";
    static constexpr const char* LOADING_FAIL_VALUE = "resource config doesn't exist";

    GameConfigModule();
    ~GameConfigModule() override;

    // Number of loadable tables (26), 0 without the module.
    static int Count();
    // The load routine for the boot to run and wait for. It ends at the first table that does not
    // load, with HasFailed() true and LoadStatus() naming the table, file, row and field.
    static engine::Routine LoadConfig();

    static bool HasFailed();
    // The problem of the table that failed to load; success until one has.
    static engine::Status LoadStatus();

    static void SetProgressHook(ProgressHook hook);
    static void SetTrackEventHook(TrackEventHook hook);

    // Reports that a table is missing: analytics "game_loadingfail".
    void TestErrorTrack();

    const std::vector<std::unique_ptr<BaseConfig>>& Configs() const { return _configs; }

private:
    void Fail(size_t index, const engine::Problem& problem);

    std::vector<std::unique_ptr<BaseConfig>> _configs;
    std::optional<engine::Problem> _lastError;
    bool _failed = false;

    static inline ProgressHook _progressHook;
    static inline TrackEventHook _trackEventHook;
};
