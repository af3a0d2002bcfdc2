#include "flow/boot/LoadingProxy.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "flow/FlowTrack.h"
#include "flow/GameStateModule.h"
#include "flow/LevelProgress.h"
#include "flow/ScreenDirectory.h"
#include "flow/ScreenKeys.h"
#include "flow/states/HomeState.h"
#include "framework/config/GameConfigModule.h"
#include "framework/core/CoroutineScript.h"

namespace {
constexpr int FIRST_STORY = 1;
}

LoadingProxy::LoadingProxy() : GameMessageDispatcher(TYPE) {}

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

void LoadingProxy::StopBoot(const std::string& error) {
    engine::Log::Error("Boot stopped: " + error);
    if (_failureHook)
        _failureHook(error);
    engine::Application* application = engine::Application::Instance();
    if (application && application->IsHeadless())
        application->Quit(1);
}

engine::Routine LoadingProxy::Preload() {
    FlowTrack::Track(LOADING_EVENT, {{LOADING_START_KEY, int64_t{1}}});
    co_await GameConfigModule::LoadConfig();
    if (GameConfigModule::HasFailed() || !GameConfigModule::Instance()) {
        const std::string& error = GameConfigModule::LastError();
        StopBoot(error.empty() ? std::string("the configuration tables are not there") : error);
        co_return;
    }
    co_await LoadScene();
}

engine::Routine LoadingProxy::LoadScene() {
    const int level = LevelProgress::CurrentLevel();
    if (_services.InitializeSuperProperties)
        _services.InitializeSuperProperties(level);
    // A fresh install starts with the opening story.
    if (level == LevelProgress::FIRST_LEVEL) {
        ScreenDirectory::Open(ScreenKeys::StoryUI, FIRST_STORY);
        ScreenDirectory::Open(ScreenKeys::DevelopingUI);
    }
    if (_services.InitializeAdverts)
        _services.InitializeAdverts();
    if (_services.InitializePurchasing)
        _services.InitializePurchasing();

    int percentage = GameConfigModule::Count();
    while (percentage < FULL_PROGRESS) {
        co_await engine::NextFrame{};
        ++percentage;
        ReportProgress(percentage);
    }
    GameStateModule::ChangeState<HomeState>();
}

void LoadingProxy::Run() {
    CoroutineScript::Run(Preload(), "LoadingProxy.Preload");
}
