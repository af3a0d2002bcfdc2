/*
 * Routes clicks and submits into Press, which invokes the listeners only while the button is
 * active, enabled and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != 1)
        return;
    Press();
}

void Button::OnSubmit(PointerEventData&) {
    Press();
}

} // namespace engine
