/*
 * Turns a button's name into finger events: the name is looked up among the open screens, the
 * object's rectangle is mapped to a screen point, and a pointer event is injected there. Press
 * records the point and pointer number under the name. Release works from that record alone, so a
 * finger can be lifted after its button has moved or gone.
 */
#include "tools/autoplay/PointerInput.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/EnumUIState.h"
#include "framework/ui/UIModule.h"

namespace autoplay {

engine::SceneObject* PointerInput::FindButton(std::string_view name) {
    // The newest screen first: it stands over the older ones.
    const std::vector<BaseUI*>& opened = UIModule::OpenedUIs();
    for (auto it = opened.rbegin(); it != opened.rend(); ++it) {
        const BaseUI* ui = *it;
        engine::SceneObject* root = ui ? ui->SelfRoot() : nullptr;
        if (!root || ui->State() != EnumUIState::Showing || !root->ActiveInHierarchy())
            continue;
        engine::SceneObject* found = root->Name() == name ? root : root->FindDeep(name);
        // An inactive match does not end the search: an older screen may hold an active object of
        // the same name.
        if (found && found->ActiveInHierarchy())
            return found;
    }
    return nullptr;
}

bool PointerInput::ScreenPlace(engine::SceneObject* button, engine::Vector2& out) {
    // A null button gives a null rectangle, so Press can pass on FindButton's result unchecked.
    const auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect)
        return false;
    // The places of the last layout, brought up to date as the event system does before it casts.
    engine::UILayout::Run();
    const engine::RectF local = rect->Rect();
    // The rectangle's corner need not be at 0: with x at -50 and a width of 100 the centre is at
    // 0.
    const engine::Vector2 centre{local.x + local.w * 0.5f, local.y + local.h * 0.5f};
    out = engine::Screen::CanvasToScreen(rect->LocalToCanvas().Apply(centre));
    return true;
}

PointerInput::Finger& PointerInput::FingerFor(std::string_view name) {
    auto it = _fingers.find(name);
    if (it == _fingers.end()) {
        it = _fingers.emplace(std::string(name), Finger{}).first;
        // Entries are not erased, so a name keeps its pointer number for all later presses.
        it->second.pointerId = _nextPointer++;
    }
    return it->second;
}

bool PointerInput::Press(std::string_view name) {
    engine::Input* input = engine::Input::Instance();
    engine::Vector2 at;
    // Checked before any finger is touched: a failed press uses up no number and leaves a held
    // finger down.
    if (!input || !ScreenPlace(FindButton(name), at))
        return false;
    Finger& finger = FingerFor(name);
    // Without this lift the same pointer would go down twice with no up between.
    if (finger.down)
        input->InjectPointerUp(finger.at, finger.pointerId);
    input->InjectPointerDown(at, finger.pointerId);
    finger.down = true;
    finger.at = at;
    return true;
}

void PointerInput::Release(std::string_view name) {
    auto it = _fingers.find(name);
    engine::Input* input = engine::Input::Instance();
    if (it == _fingers.end() || !it->second.down || !input)
        return;
    input->InjectPointerUp(it->second.at, it->second.pointerId);
    it->second.down = false;
}

bool PointerInput::Click(std::string_view name) {
    if (!Press(name))
        return false;
    Release(name);
    return true;
}

bool PointerInput::IsHeld(std::string_view name) const {
    auto it = _fingers.find(name);
    return it != _fingers.end() && it->second.down;
}

void PointerInput::ReleaseAll() {
    // Release only clears the flag and leaves the map's entries in place, so the loop stays valid.
    for (auto& [name, finger] : _fingers)
        if (finger.down)
            Release(name);
}

} // namespace autoplay
