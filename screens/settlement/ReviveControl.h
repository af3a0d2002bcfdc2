#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/UIControl.h"

class ReviveView;

// The revive offer's buttons: a watched advert brings the player back into the same battle;
// giving up goes to the settlement.
class ReviveControl : public UIControl {
public:
    GAME_TYPE_KEY(ReviveControl);
    static constexpr int OPEN_SOUND = 5155;
    static constexpr int WATCH_SOUND = 5054;
    static constexpr int CANCEL_SOUND = 5057;
    static constexpr const char* RETRY_EVENT = "level_retry";
    static constexpr const char* RETRY_STATUS = "retry_status";

    void InitControl(const InitParam& param) override;
    void DeinitControl() override;

    void BtnCancelOnClick();
    void BtnADOnClick();

private:
    void Revive();

    ReviveView* _view = nullptr;
    engine::Ref<engine::SceneObject> _btnCancel;
    engine::Ref<engine::SceneObject> _btnAD;
    // Counts the openings, so an advert answer meant for an earlier one is ignored.
    int _opening = 0;
};
