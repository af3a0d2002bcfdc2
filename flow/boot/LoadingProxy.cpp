/*
 * Takes the boot from the loading page to the home state, or stops it with a reported problem.
 * WatchBoot checks the content folder and the page's template, while Preload, started by
 * LoadingState once the page opens, loads the tables and then runs LoadScene. Failures on either
 * path end in StopBoot. Services and hooks are static, so they are set once and outlast any single
 * proxy; LoadingState replaces its proxy when the page opens.
 */
#include "flow/boot/LoadingProxy.h"

#include <filesystem>
#include <utility>

#include "battle/control/GameControlModule.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Paths.h"
#include "flow/GameStateModule.h"
#include "flow/ScreenDirectory.h"
#include "flow/ScreenKeys.h"
#include "flow/states/HomeState.h"
#include "framework/config/GameConfigModule.h"
#include "framework/core/CoroutineScript.h"
#include "framework/core/GameTrack.h"

namespace {
constexpr int FIRST_STORY = 1;
}

LoadingProxy::LoadingProxy() : GameMessageDispatcher(TYPE) {}

// Gives back the page reference taken in WatchBoot; a proxy that never watched has no valid handle
// and releases nothing.
LoadingProxy::~LoadingProxy() {
    if (engine::AssetStore* store = engine::AssetStore::Instance(); store && _page.Valid())
        store->Release(_page);
}

void LoadingProxy::SetServices(LoadingServices services) {
    _services = std::move(services);
}
void LoadingProxy::SetProgressHook(ProgressHook hook) {
    _progressHook = std::move(hook);
}
void LoadingProxy::SetFailureHook(FailureHook hook) {
    _failureHook = std::move(hook);
}

void LoadingProxy::ReportProgress(int progress) {
    if (_progressHook)
        _progressHook(progress);
}

// Both filesystem calls take an error code, so a bad path gives a Problem instead of an exception.
// A folder that cannot be opened yields the end iterator and is therefore reported as empty.
engine::Status LoadingProxy::CheckContentFolder(const std::string& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return engine::Problem("the content folder is missing", folder);
    if (std::filesystem::directory_iterator(folder, error) == std::filesystem::directory_iterator())
        return engine::Problem("the content folder is empty", folder);
    return {};
}

void LoadingProxy::WatchBoot() {
    if (engine::Status content = CheckContentFolder(engine::Paths::ContentDir()); !content) {
        StopBoot(content.Error());
        return;
    }
    engine::AssetStore* store = engine::AssetStore::Instance();
    if (!store) {
        StopBoot(engine::Problem("no asset store to load the boot page from"));
        return;
    }
    // The same load the page itself waits for: the store shares it, so nothing is read twice.
    _page = store->LoadAsync<engine::TemplateAsset>(BOOT_PAGE);
    // CheckPage is static, so the completion does not depend on this proxy, which may be replaced
    // before the load ends.
    _page.OnCompleted(&LoadingProxy::CheckPage);
}

void LoadingProxy::CheckPage(const engine::AssetHandle<engine::TemplateAsset>& page) {
    if (!page.Succeeded()) {
        StopBoot(engine::Problem("the boot page did not load: " + page.Error()));
        return;
    }
    std::shared_ptr<engine::TemplateAsset> asset = page.Result();
    if (!asset || !asset->objectTemplate) {
        StopBoot(engine::Problem("the boot page did not load", BOOT_PAGE));
        return;
    }
    // Checking the component types here reports an unknown one as a boot problem, before it can
    // surface as a page that never opens.
    if (engine::Status known = asset->objectTemplate->CheckComponentTypes(); !known)
        StopBoot(engine::Problem("the boot page cannot be built: " + known.Error().Text()));
}

// Only reports, and in a headless run asks the application to quit. It does not end the caller, so
// each caller has to return or have nothing left to do.
void LoadingProxy::StopBoot(const engine::Problem& problem) {
    engine::Log::Error("Boot stopped: " + problem.Text());
    if (_failureHook)
        _failureHook(problem);
    engine::Application* application = engine::Application::Instance();
    if (application && application->IsHeadless())
        application->Quit(1);
}

engine::Routine LoadingProxy::Preload() {
    GameTrack::Track(LOADING_EVENT, {{LOADING_START_KEY, int64_t{1}}});
    co_await GameConfigModule::LoadConfig();
    // The instance is tested before LoadStatus, so missing tables get a problem of their own.
    if (!GameConfigModule::Instance()) {
        StopBoot(engine::Problem("the configuration tables are not there"));
        co_return;
    }
    if (engine::Status tables = GameConfigModule::LoadStatus(); !tables) {
        StopBoot(tables.Error());
        co_return;
    }
    co_await LoadScene();
}

engine::Routine LoadingProxy::LoadScene() {
    const int level = GameControlModule::GetCurrenLevel();
    // Calling an empty std::function throws, so each service is tested first.
    if (_services.InitializeSuperProperties)
        _services.InitializeSuperProperties(level);
    // A fresh install starts with the opening story.
    if (level == GameControlModule::FIRST_LEVEL) {
        ScreenDirectory::Open(ScreenKeys::StoryUI, FIRST_STORY);
        ScreenDirectory::Open(ScreenKeys::DevelopingUI);
    }
    if (_services.InitializeAdverts)
        _services.InitializeAdverts();
    if (_services.InitializePurchasing)
        _services.InitializePurchasing();

    // The bar starts at the table count: with 40 tables it reports 41 to 100 over 60 frames. With
    // 100 or more the loop is skipped and nothing is reported.
    int percentage = GameConfigModule::Count();
    while (percentage < FULL_PROGRESS) {
        co_await engine::NextFrame{};
        ++percentage;
        ReportProgress(percentage);
    }
    // This stays the last step, because leaving LoadingState stops the preload routine that is
    // running here.
    GameStateModule::ChangeState<HomeState>();
}

void LoadingProxy::Run() {
    CoroutineScript::Run(Preload(), "LoadingProxy.Preload");
}
