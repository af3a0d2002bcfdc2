/*
 * Finds the components of an object that implement an event's interface and calls them. Call ties
 * each enum value to its interface; CanHandle passes it null data as a mere test, and Execute
 * passes real data to run the handlers. GetEventHandler climbs the parents until CanHandle agrees,
 * and ExecuteHierarchy runs the event on that one object, so it does not travel further up.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

namespace {

// Calls the handler for the event if c implements it; false if it does not.
bool Call(Component* c, PointerEventData* data, EnumUIEvent event) {
    switch (event) {
// Each case returns by itself and needs no break. An event without a line below reaches the
// default and counts as unhandled.
#define UI_EVENT_CASE(Event, Interface, Method)                                                                \
    case EnumUIEvent::Event:                                                                                   \
        if (auto* h = dynamic_cast<Interface*>(c)) {                                                           \
            if (data)                                                                                          \
                h->Method(*data);                                                                              \
            return true;                                                                                       \
        }                                                                                                      \
        return false;
        UI_EVENT_CASE(PointerEnter, IPointerEnterHandler, OnPointerEnter)
        UI_EVENT_CASE(PointerExit, IPointerExitHandler, OnPointerExit)
        UI_EVENT_CASE(PointerDown, IPointerDownHandler, OnPointerDown)
        UI_EVENT_CASE(PointerUp, IPointerUpHandler, OnPointerUp)
        UI_EVENT_CASE(PointerClick, IPointerClickHandler, OnPointerClick)
        UI_EVENT_CASE(InitializePotentialDrag, IInitializePotentialDragHandler, OnInitializePotentialDrag)
        UI_EVENT_CASE(BeginDrag, IBeginDragHandler, OnBeginDrag)
        UI_EVENT_CASE(Drag, IDragHandler, OnDrag)
        UI_EVENT_CASE(EndDrag, IEndDragHandler, OnEndDrag)
        UI_EVENT_CASE(Drop, IDropHandler, OnDrop)
        UI_EVENT_CASE(Scroll, IScrollHandler, OnScroll)
        UI_EVENT_CASE(Select, ISelectHandler, OnSelect)
        UI_EVENT_CASE(Deselect, IDeselectHandler, OnDeselect)
        UI_EVENT_CASE(Submit, ISubmitHandler, OnSubmit)
        UI_EVENT_CASE(Cancel, ICancelHandler, OnCancel)
#undef UI_EVENT_CASE
    default:
        return false;
    }
}

} // namespace

bool ExecuteEvents::CanHandle(const SceneObject* target, EnumUIEvent event) {
    if (!target || !target->ActiveInHierarchy())
        return false;
    // The same conditions as in Execute, so that a disabled or dying component does not make its
    // object the target.
    for (Component* c : target->Components())
        if (c->IsActiveAndEnabled() && !c->IsDestroying() && Call(c, nullptr, event))
            return true;
    return false;
}

bool ExecuteEvents::Execute(SceneObject* target, PointerEventData& data, EnumUIEvent event) {
    if (!target || !target->ActiveInHierarchy())
        return false;
    // A handler may add or remove components: walk a copy, skipping the ones that died.
    constexpr size_t MAX = 24;
    // Refs instead of raw pointers, because one handler may destroy a component later in the list.
    // Components past the first 24 get no event.
    Ref<Component> list[MAX];
    size_t count = 0;
    for (Component* c : target->Components())
        if (count < MAX)
            list[count++] = c;
    bool handled = false;
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i].Get();
        // Checked just before the call, as an earlier handler may have disabled this one. Call
        // stands before the || so that it still runs once another component has handled the event.
        if (c && !c->IsDestroying() && c->IsActiveAndEnabled())
            handled = Call(c, &data, event) || handled;
    }
    return handled;
}

SceneObject* ExecuteEvents::GetEventHandler(SceneObject* root, EnumUIEvent event) {
    // The root is tested first. An inactive object is passed over and the search goes on with its
    // parent.
    for (SceneObject* o = root; o; o = o->Parent())
        if (CanHandle(o, event))
            return o;
    return nullptr;
}

SceneObject* ExecuteEvents::ExecuteHierarchy(SceneObject* root, PointerEventData& data, EnumUIEvent event) {
    SceneObject* target = GetEventHandler(root, event);
    if (target)
        Execute(target, data, event);
    return target;
}

} // namespace engine
