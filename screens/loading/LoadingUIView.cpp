/*
 * Draws the boot progress and the boot error. SetProgress moves the bar and its label together,
 * while ShowError stores the text first, so that InitView can apply it again when the page opens
 * later.
 */
#include "screens/loading/LoadingUIView.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

namespace {
template <class T> T* FindUnder(engine::Transform* parent, const char* path) {
    if (!parent)
        return nullptr;
    engine::SceneObject* object = parent->GetSceneObject()->Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}
} // namespace

void LoadingUIView::InitView(const InitParam& param) {
    UIView::InitView(param);
    _imgProgress = FindUnder<engine::Image>(_content, "ImgProgress");
    _textProgress = FindUnder<engine::UIText>(_content, "TextProgress");
    _textError = FindUnder<engine::UIText>(_content, "TextError");
    // The bar starts empty; the label keeps the page's own text until the first SetProgress.
    if (engine::Image* image = _imgProgress.Get())
        image->SetFillAmount(0);
    ApplyError();
}

void LoadingUIView::DeinitView() {
    _imgProgress.Reset();
    _textProgress.Reset();
    _textError.Reset();
}

void LoadingUIView::SetProgress(int progress) {
    _progress = static_cast<float>(progress);
    const float fraction = _progress / 100.0f;
    if (engine::Image* image = _imgProgress.Get())
        image->SetFillAmount(fraction);
    if (engine::UIText* text = _textProgress.Get()) {
        // The label moves with the fill: 25 % puts it at -400 + 800 * 0.25 = -200, and 50 % at 0.
        // The clamp keeps it between -400 and 400.
        const float x = TEXT_START_X + TEXT_TRAVEL_X * std::clamp(fraction, 0.0f, 1.0f);
        text->GetTransform().SetLocalPosition({x, TEXT_Y, 0});
        text->SetText(std::to_string(progress) + "%");
    }
}

void LoadingUIView::ShowError(const std::string& error) {
    _error = error;
    ApplyError();
}

// Does nothing until InitView has found the text. An empty error hides the object, so a normal
// boot shows no error line.
void LoadingUIView::ApplyError() {
    engine::UIText* text = _textError.Get();
    if (!text)
        return;
    text->SetText(_error);
    text->GetSceneObject()->SetActive(!_error.empty());
}
