#include "flow/states/LoadingState.h"

#include "flow/ScreenDirectory.h"
#include "flow/ScreenKeys.h"
#include "flow/boot/LoadingProxy.h"
#include "framework/core/CoroutineScript.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/UIOpenMessage.h"

LoadingState::LoadingState() : BaseGameState(TYPE), _loadingProxy(std::make_unique<LoadingProxy>()) {}

LoadingState::~LoadingState() {
    if (_subscribed)
        UIModule::RemoveMsgListener<UIOpenMessage>(this, &LoadingState::OnUIOpen);
}

void LoadingState::OnEnter(IState*) {
    OnEnterState(TYPE);
    UIModule::AddMsgListener<UIOpenMessage>(this, &LoadingState::OnUIOpen);
    _subscribed = UIModule::Instance() != nullptr;
    // The addressed store is ready as soon as it is installed; the page itself loads async.
    ScreenDirectory::Open(ScreenKeys::LoadingUI);
}

void LoadingState::OnUIOpen(UIOpenMessage* msg) {
    if (!msg || !msg->UI || msg->UI->ObjectType() != ScreenKeys::LoadingUI)
        return;
    _loadingProxy = std::make_unique<LoadingProxy>();
    CoroutineScript::Run(_loadingProxy->Preload(), "LoadingProxy.Preload");
}

void LoadingState::OnLeave(IState*) {
    OnLeaveState(TYPE);
    if (_subscribed)
        UIModule::RemoveMsgListener<UIOpenMessage>(this, &LoadingState::OnUIOpen);
    _subscribed = false;
    ScreenDirectory::Close(ScreenKeys::LoadingUI);
}
