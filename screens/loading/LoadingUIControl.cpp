/*
 * Links the progress messages to the boot view: it listens from InitControl to DeinitControl and
 * hands each percentage on.
 */
#include "screens/loading/LoadingUIControl.h"

#include "screens/GameUIModule.h"
#include "screens/loading/LoadingProgressGameMessage.h"
#include "screens/loading/LoadingUIView.h"

void LoadingUIControl::InitControl(const InitParam&) {
    _view = GetMvcView<LoadingUIView>();
    GameUIModule::AddMsgListener<LoadingProgressGameMessage>(this, &LoadingUIControl::OnProgress);
}

void LoadingUIControl::DeinitControl() {
    // Removed before the view is dropped, with the same object and method as were added.
    GameUIModule::RemoveMsgListener<LoadingProgressGameMessage>(this, &LoadingUIControl::OnProgress);
    _view = nullptr;
}

void LoadingUIControl::OnProgress(LoadingProgressGameMessage* msg) {
    if (_view && msg)
        _view->SetProgress(msg->Progress());
}
