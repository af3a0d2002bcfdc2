#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Calls its click listeners when clicked with the left button or touch (a press and release
// on it), or submitted from the keyboard while selected, if interactable.
//
// Template fields: Selectable's.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static constexpr const char* TYPE = "Button";

    UIEvent<>& OnClick() { return _onClick; }

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(PointerEventData& data) override;

private:
    void Press();

    UIEvent<> _onClick;
};

} // namespace engine
