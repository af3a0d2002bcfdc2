/*
 * Starts the main scene's run and turns the engine's focus and pause calls into pooled messages
 * for the engine centre, and its quit call into a playtime report. All three are ignored until the
 * flag set on the first entry into the home state.
 */
#include "app/MainScript.h"

#include <cmath>

#include "app/GameModuleCenter.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/ApplicationFocusMessage.h"
#include "framework/core/ApplicationPauseMessage.h"
#include "framework/core/EngineModuleCenter.h"
#include "framework/core/GameMessagePool.h"
#include "services/TrackHelper.h"
#include "services/TrackPropertyDefine.h"

MainScript::~MainScript() = default;

void MainScript::Start() {
    engine::Log::Info("main scene started");
    BeginStart();
    // Both centres must stand before StartFlow, which changes state and subscribes through
    // GameStateModule, a module of the game centre.
    EngineModuleCenter::Create();
    GameModuleCenter::Create();
    StartFlow();
    InitSocialKit();
}

void MainScript::OnApplicationFocus(bool focused) {
    if (!_isInitializationFinished)
        return;
    auto* msg = GameMessagePool::Get<ApplicationFocusMessage>();
    if (msg)
        msg->Assemble(focused);
    EngineModuleCenter::DispatchMsg(msg);
}

void MainScript::OnApplicationPause(bool paused) {
    if (!_isInitializationFinished)
        return;
    auto* msg = GameMessagePool::Get<ApplicationPauseMessage>();
    if (msg)
        msg->Assemble(paused);
    EngineModuleCenter::DispatchMsg(msg);
}

void MainScript::OnApplicationQuit() {
    if (!_isInitializationFinished)
        return;
    ReportPlaytime(PlaytimeSeconds());
}

int64_t MainScript::PlaytimeSeconds() {
    // A started second counts as a whole one: 12.1 gives 13, while exactly 12.0 stays 12.
    return static_cast<int64_t>(std::ceil(engine::Time::RealTimeSinceStart()));
}

void MainScript::ReportPlaytime(int64_t seconds) {
    TrackHelper::AddUserData(TrackPropertyDefine::PLAYTIME, seconds);
}

void MainScript::InitSocialKit() {}
