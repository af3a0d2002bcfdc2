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
    _preload.Stop();
    if (_subscribed)
        UIModule::RemoveMsgListener<UIOpenMessage>(this, &LoadingState::OnUIOpen);
}

void LoadingState::OnEnter(IState*) {
    OnEnterState(TYPE);
    UIModule::AddMsgListener<UIOpenMessage>(this, &LoadingState::OnUIOpen);
    _subscribed = UIModule::Instance() != nullptr;
    // The addressed store is ready as soon as it is installed; the page itself loads async.
    ScreenDirectory::Open(ScreenKeys::LoadingUI);
    // The preload starts when the page opens; a page that cannot open stops the boot instead.
    _loadingProxy->WatchBoot();
}

void LoadingState::OnUIOpen(UIOpenMessage* msg) {
    if (!msg || !msg->UI || msg->UI->ObjectType() != ScreenKeys::LoadingUI)
        return;
    _preload.Stop();
    _loadingProxy = std::make_unique<LoadingProxy>();
    _preload = CoroutineScript::Run(_loadingProxy->Preload(), "LoadingProxy.Preload");
}

void LoadingState::OnLeave(IState*) {
    _preload.Stop();
    OnLeaveState(TYPE);
    if (_subscribed)
        UIModule::RemoveMsgListener<UIOpenMessage>(this, &LoadingState::OnUIOpen);
    _subscribed = false;
    ScreenDirectory::Close(ScreenKeys::LoadingUI);
}
