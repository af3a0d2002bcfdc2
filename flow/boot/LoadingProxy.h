#pragma once
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "flow/boot/LoadingServices.h"
#include "framework/core/ClassKey.h"
#include "framework/core/GameMessageDispatcher.h"

// The boot preload, run while the boot loading page shows: analytics, every table, the services
// that need them, then the bar to 100 one percent a frame, and the home state.
class LoadingProxy : public GameMessageDispatcher {
public:
    GAME_TYPE_KEY(LoadingProxy);
    static constexpr const char* LOADING_EVENT = "game_loading";
    static constexpr const char* LOADING_START_KEY = "load_start";
    static constexpr int FULL_PROGRESS = 100;
    // Receives each boot percentage; the game UI module sets it to dispatch its progress message.
    using ProgressHook = std::function<void(int progress)>;
    // Receives the error that stopped the boot, for the boot page to show.
    using FailureHook = std::function<void(const std::string& error)>;

    LoadingProxy();

    engine::Routine Preload();
    // The second phase; run only from inside Preload.
    engine::Routine LoadScene();
    // Runs Preload on the routine host; no caller in the game.
    void Run();
    void InitInGameScene() {}

    static void SetServices(LoadingServices services);
    static void SetProgressHook(ProgressHook hook);
    static void SetFailureHook(FailureHook hook);

private:
    static void ReportProgress(int progress);
    // A table did not load: the error goes to the log and the boot page, and a headless run
    // ends with exit code 1, since nothing can go on without the tables.
    static void StopBoot(const std::string& error);

    static inline LoadingServices _services;
    static inline ProgressHook _progressHook;
    static inline FailureHook _failureHook;
};
