#pragma once
#include "framework/ui/UIControl.h"

class LoadingProgressGameMessage;
class LoadingUIView;

// Moves the boot bar with the progress reported on the game UI module's bus.
class LoadingUIControl : public UIControl {
public:
    GAME_TYPE_KEY(LoadingUIControl);

    void InitControl(const InitParam& param) override;
    void DeinitControl() override;

private:
    void OnProgress(LoadingProgressGameMessage* msg);

    LoadingUIView* _view = nullptr;
};
