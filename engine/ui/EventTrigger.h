/*
 * Implements every handler interface by forwarding to a list of listeners. ExecuteEvents finds the
 * interface by a cast, the handler calls Fire with its own enum value, and Fire invokes the
 * matching entry of _triggers with the event's data. An object with this component counts as a
 * handler for each event even when no listener is set, so a search up the hierarchy stops there.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Receives every UI event of its object and calls the listeners set for that event. Derived
// components override the handlers they want and call the base to keep the listeners.
//
// Template fields: none.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
public:
    static constexpr const char* TYPE = "EventTrigger";
    // Relies on Cancel being the last enum value: it is 15, which gives 16 slots, with slot 0 for
    // Undefined. A value added after Cancel would fall back to slot 0.
    static constexpr int EVENT_COUNT = static_cast<int>(EnumUIEvent::Cancel) + 1;

    // The listeners of one event.
    UIEvent<PointerEventData&>& Trigger(EnumUIEvent event);

    void OnPointerEnter(PointerEventData& data) override { Fire(EnumUIEvent::PointerEnter, data); }
    void OnPointerExit(PointerEventData& data) override { Fire(EnumUIEvent::PointerExit, data); }
    void OnPointerDown(PointerEventData& data) override { Fire(EnumUIEvent::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Fire(EnumUIEvent::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Fire(EnumUIEvent::PointerClick, data); }
    void OnInitializePotentialDrag(PointerEventData& data) override {
        Fire(EnumUIEvent::InitializePotentialDrag, data);
    }
    void OnBeginDrag(PointerEventData& data) override { Fire(EnumUIEvent::BeginDrag, data); }
    // Makes the object a drag target for presses on its children too, so dragging from a child
    // button ends that button's press without a click.
    void OnDrag(PointerEventData& data) override { Fire(EnumUIEvent::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Fire(EnumUIEvent::EndDrag, data); }
    void OnDrop(PointerEventData& data) override { Fire(EnumUIEvent::Drop, data); }
    void OnScroll(PointerEventData& data) override { Fire(EnumUIEvent::Scroll, data); }
    void OnSelect(PointerEventData& data) override { Fire(EnumUIEvent::Select, data); }
    void OnDeselect(PointerEventData& data) override { Fire(EnumUIEvent::Deselect, data); }
    void OnSubmit(PointerEventData& data) override { Fire(EnumUIEvent::Submit, data); }
    void OnCancel(PointerEventData& data) override { Fire(EnumUIEvent::Cancel, data); }

private:
    // Private, so a derived class reaches the listeners through the base handler or Trigger.
    void Fire(EnumUIEvent event, PointerEventData& data);

    UIEvent<PointerEventData&> _triggers[EVENT_COUNT];
};

} // namespace engine
