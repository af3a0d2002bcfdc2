/*
 * Carries an entry script from start-up to per-frame ticking. StartFlow enters the loading state
 * and listens for state-enter messages; the first one naming HomeState sets the flag that Update
 * and LateUpdate wait for. From then on both ticks run the engine centre before the game centre.
 */
#include "app/EntryScript.h"

#include "app/GameModuleCenter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "flow/GameStateModule.h"
#include "flow/states/GameStateEnterMessage.h"
#include "flow/states/LoadingState.h"
#include "framework/core/EngineModuleCenter.h"
#include "framework/core/LogModule.h"

EntryScript::~EntryScript() = default;

void EntryScript::SetupFramerate() {
    engine::Time::SetTargetFrameRate(60);
}

void EntryScript::BeginStart() {
    engine::SceneObject::DontDestroyOnLoad(GetSceneObject());
    _isInitializationFinished = false;
}

void EntryScript::StartFlow() {
    engine::Time::SetTargetFrameRate(60);
    DisableDebugConsole();
    GameStateModule::ChangeState<LoadingState>();
    GameStateModule::AddMsgListener<GameStateEnterMessage>(this, &EntryScript::OnEnterState);
    // Without a module there is no subscription to undo, so OnDestroy then skips the removal.
    _subscribed = GameStateModule::Instance() != nullptr;
}

void EntryScript::DisableDebugConsole() {}

void EntryScript::OnEnterState(GameStateEnterMessage* msg) {
    // A message for another state leaves the listener in place and the ticks off.
    if (msg->EnterStateName != "HomeState")
        return;
    LogModule::Debug("All modules initialized");
    // This works once: later returns to HomeState no longer reach the script, and the flag stays
    // set.
    GameStateModule::RemoveMsgListener<GameStateEnterMessage>(this, &EntryScript::OnEnterState);
    _subscribed = false;
    _isInitializationFinished = true;
}

void EntryScript::Update() {
    if (!_isInitializationFinished)
        return;
    EngineModuleCenter::Update();
    GameModuleCenter::Update();
}

void EntryScript::LateUpdate() {
    if (!_isInitializationFinished)
        return;
    EngineModuleCenter::LateUpdate();
    GameModuleCenter::LateUpdate();
}

void EntryScript::OnDestroy() {
    // The module lives on; it must not call a destroyed script.
    if (_subscribed)
        GameStateModule::RemoveMsgListener<GameStateEnterMessage>(this, &EntryScript::OnEnterState);
    _subscribed = false;
}
