#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "framework/ui/UIView.h"

namespace engine {
class Image;
class UIText;
} // namespace engine

// The boot bar: a filled image and a percentage that rides along it, and the boot error.
class LoadingUIView : public UIView {
public:
    GAME_TYPE_KEY(LoadingUIView);
    // Where the percentage text stands at 0 % and how far it travels to 100 %.
    static constexpr float TEXT_START_X = -400.0f;
    static constexpr float TEXT_TRAVEL_X = 800.0f;
    static constexpr float TEXT_Y = -307.4f;

    void InitView(const InitParam& param) override;
    void DeinitView() override;

    void SetProgress(int progress);
    void ShowError(const std::string& error);

    float Progress() const { return _progress; }

private:
    void ApplyError();

    engine::Ref<engine::Image> _imgProgress;
    engine::Ref<engine::UIText> _textProgress;
    engine::Ref<engine::UIText> _textError;
    float _progress = 0;
    // The error outlives one opening of the page: a page opened after the failure shows it too.
    std::string _error;
};
