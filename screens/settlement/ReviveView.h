#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/UIView.h"

namespace engine {
class Image;
}

// The revive offer: the role's sad picture, a button that plays an advert to fight on and one
// that gives up.
class ReviveView : public UIView {
public:
    GAME_TYPE_KEY(ReviveView);
    static constexpr const char* TITLE_KEY = "Revive_Title";
    static constexpr const char* DESC_KEY = "Revive_Desc";
    static constexpr const char* WATCH_KEY = "Revive_Watch";
    static constexpr const char* GIVE_UP_KEY = "Revive_GiveUp";

    void InitView(const InitParam& param) override;
    void DeinitView() override;
    // The sad picture of the player's role; no role row, no change.
    void RefreshView();

    engine::SceneObject* BtnCancel() const { return _btnCancel.Get(); }
    engine::SceneObject* BtnAD() const { return _btnAD.Get(); }

private:
    engine::Ref<engine::SceneObject> _btnCancel;
    engine::Ref<engine::SceneObject> _btnAD;
    engine::Ref<engine::Image> _imgFailed;
};
