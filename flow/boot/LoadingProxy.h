#pragma once
#include <functional>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Problem.h"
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
    // The address of the boot loading page, whose opening starts the preload.
    static constexpr const char* BOOT_PAGE = "LoadingPage";
    // Receives each boot percentage; the game UI module sets it to dispatch its progress message.
    using ProgressHook = std::function<void(int progress)>;
    // Receives the problem that stopped the boot, for the screen to show.
    using FailureHook = std::function<void(const engine::Problem& problem)>;

    LoadingProxy();
    ~LoadingProxy() override;
    LoadingProxy(const LoadingProxy&) = delete;
    LoadingProxy& operator=(const LoadingProxy&) = delete;

    // Checks what the preload needs before the page can start it: a content folder with files in
    // it, and a boot page that loads and can be built. Either failing stops the boot, since the
    // preload would otherwise wait for a page that never opens.
    void WatchBoot();
    engine::Routine Preload();
    // The second phase; run only from inside Preload.
    engine::Routine LoadScene();
    // Runs Preload on the routine host; no caller in the game.
    void Run();
    void InitInGameScene() {}

    static void SetServices(LoadingServices services);
    static void SetProgressHook(ProgressHook hook);
    static void SetFailureHook(FailureHook hook);

    // The content folder is there and holds something.
    static engine::Status CheckContentFolder(const std::string& folder);
    // Nothing can go on: the problem goes to the log and the screen, and a headless run ends with
    // exit code 1.
    static void StopBoot(const engine::Problem& problem);

private:
    static void ReportProgress(int progress);
    static void CheckPage(const engine::AssetHandle<engine::TemplateAsset>& page);

    engine::AssetHandle<engine::TemplateAsset> _page;

    static inline LoadingServices _services;
    static inline ProgressHook _progressHook;
    static inline FailureHook _failureHook;
};
