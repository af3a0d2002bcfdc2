/*
 * Hooks its own OnTouch on a scene object for one kind of touch and hands the events to the stored
 * handler while the screen is enabled. Assemble adds the hook; Reset and the destructor take it
 * off. Both sides build the same handle from this object and OnTouch, so removal can name what was
 * added.
 */
#include "framework/ui/UITouchProxy.h"

#include "framework/input/EventTriggerListener.h"
#include "framework/ui/UIEnableData.h"

UITouchProxy::~UITouchProxy() {
    Unhook();
}

void UITouchProxy::Assemble(UIEnableData* enableData, EnumTouchType touchType, engine::SceneObject* go,
                            const TouchHandle& touchHandle) {
    _enableData = enableData;
    _touchType = touchType;
    _go = go;
    _touchHandle = touchHandle;
    // Without an object nothing is hooked, but the fields stay set and Equal can still match them.
    if (!go)
        return;
    const TouchHandle own(this, &UITouchProxy::OnTouch);
    switch (touchType) {
    case EnumTouchType::Down:
        EventTriggerListener::AddDownListener(go, own);
        break;
    case EnumTouchType::Drag:
        EventTriggerListener::AddDragListener(go, own);
        break;
    case EnumTouchType::Up:
        EventTriggerListener::AddUpListener(go, own);
        break;
    case EnumTouchType::Unknown:
        break;
    }
}

bool UITouchProxy::Equal(EnumTouchType touchType, const engine::SceneObject* go,
                         const TouchHandle& touchHandle) const {
    return _touchType == touchType && _go.Get() == go && _touchHandle == touchHandle;
}

void UITouchProxy::OnTouch(TouchData* touchData) {
    // The gate is read at each touch, so disabling the screen silences the handler without
    // unhooking it.
    if (_enableData && _enableData->IsEnabled() && _touchHandle)
        _touchHandle(touchData);
}

void UITouchProxy::Reset() {
    // Must come first: Unhook finds the listener through _go and _touchType, which are cleared
    // below.
    Unhook();
    _enableData = nullptr;
    _go.Reset();
    _touchHandle = {};
    _touchType = EnumTouchType::Unknown;
}

void UITouchProxy::Unhook() {
    engine::SceneObject* go = _go.Get();
    if (!go)
        return;
    const TouchHandle own(this, &UITouchProxy::OnTouch);
    switch (_touchType) {
    case EnumTouchType::Down:
        EventTriggerListener::RemoveDownListener(go, own);
        break;
    case EnumTouchType::Drag:
        EventTriggerListener::RemoveDragListener(go, own);
        break;
    case EnumTouchType::Up:
        EventTriggerListener::RemoveUpListener(go, own);
        break;
    case EnumTouchType::Unknown:
        break;
    }
}
