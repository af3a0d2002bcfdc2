/*
 * Forwards pointer events to the matching handler list and manages those lists for game code. Each
 * override runs the base trigger, then Deliver, which borrows a TouchData from the message pool,
 * fills it, invokes the list and gives it back. The static add and remove calls find the listener
 * component on an object and pass a member pointer to choose the list, so the two shared helpers
 * serve all six events.
 */
#include "framework/input/EventTriggerListener.h"

#include "engine/core/SceneObject.h"
#include "framework/core/GameMessagePool.h"

namespace {
// Gives the record back to the pool however the handlers leave.
struct ReleaseAfter {
    explicit ReleaseAfter(TouchData* data) : _data(data) {}
    // Runs on a normal return and on an exception alike, so a throwing handler does not keep the
    // record out of the pool.
    ~ReleaseAfter() { GameMessagePool::Release(_data); }
    // A copy would release the same record a second time.
    ReleaseAfter(const ReleaseAfter&) = delete;
    ReleaseAfter& operator=(const ReleaseAfter&) = delete;
    TouchData* _data;
};
} // namespace

void EventTriggerListener::OnPointerEnter(engine::PointerEventData& data) {
    // The base call comes first, so the trigger's own listeners are served before the handlers in
    // onEnter.
    EventTrigger::OnPointerEnter(data);
    Deliver(onEnter, data);
}

void EventTriggerListener::OnPointerExit(engine::PointerEventData& data) {
    EventTrigger::OnPointerExit(data);
    Deliver(onLeave, data);
}

void EventTriggerListener::OnPointerDown(engine::PointerEventData& data) {
    EventTrigger::OnPointerDown(data);
    Deliver(onDown, data);
}

void EventTriggerListener::OnPointerUp(engine::PointerEventData& data) {
    EventTrigger::OnPointerUp(data);
    Deliver(onUp, data);
}

void EventTriggerListener::OnPointerClick(engine::PointerEventData& data) {
    EventTrigger::OnPointerClick(data);
    Deliver(onClick, data);
}

void EventTriggerListener::OnDrag(engine::PointerEventData& data) {
    EventTrigger::OnDrag(data);
    Deliver(onDrag, data);
}

void EventTriggerListener::Deliver(HandleList& list, engine::PointerEventData& data) {
    // Checked before the pool is touched, so an event nobody listens to, such as a steady stream
    // of drags, borrows no record.
    if (list.IsEmpty())
        return;
    TouchData* touch = GameMessagePool::Get<TouchData>();
    if (!touch)
        return;
    // Declared before Assemble and Invoke, so the record is covered from the moment it is filled.
    // Handlers must not keep the pointer, since the record goes back when this scope ends.
    ReleaseAfter release(touch);
    touch->Assemble(GetSceneObject(), &data);
    list.Invoke(touch);
}

// Never adds a component, which lets Remove use it without side effects on the object.
EventTriggerListener* EventTriggerListener::DoFind(engine::SceneObject* go) {
    return go ? go->GetComponent<EventTriggerListener>() : nullptr;
}

EventTriggerListener* EventTriggerListener::DoFindOrAdd(engine::SceneObject* go) {
    if (!go)
        return nullptr;
    EventTriggerListener* listener = DoFind(go);
    // Reuses an existing listener, so repeated adds through here share one component and its
    // lists.
    return listener ? listener : go->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::Add(engine::SceneObject* go, const TouchHandle& handle, ListOf list) {
    if (!go || !handle)
        return;
    // The handle is checked above, before this lookup, so an empty one does not leave a useless
    // listener on the object. The member pointer then selects the list inside the listener that
    // was found.
    if (EventTriggerListener* listener = DoFindOrAdd(go))
        (listener->*list).Register(handle);
}

void EventTriggerListener::Remove(engine::SceneObject* go, const TouchHandle& handle, ListOf list) {
    if (!handle)
        return;
    // A null object also ends here, because DoFind returns null for it.
    if (EventTriggerListener* listener = DoFind(go))
        (listener->*list).Deregister(handle);
}

void EventTriggerListener::AddClickListener(engine::SceneObject* go, const TouchHandle& handle) {
    // This list must match the one in RemoveClickListener, otherwise a handle added here could not
    // be taken off again; the same pairing holds for the other five events.
    Add(go, handle, &EventTriggerListener::onClick);
}
void EventTriggerListener::AddDownListener(engine::SceneObject* go, const TouchHandle& handle) {
    Add(go, handle, &EventTriggerListener::onDown);
}
void EventTriggerListener::AddUpListener(engine::SceneObject* go, const TouchHandle& handle) {
    Add(go, handle, &EventTriggerListener::onUp);
}
void EventTriggerListener::AddDragListener(engine::SceneObject* go, const TouchHandle& handle) {
    Add(go, handle, &EventTriggerListener::onDrag);
}
void EventTriggerListener::AddEnterListener(engine::SceneObject* go, const TouchHandle& handle) {
    Add(go, handle, &EventTriggerListener::onEnter);
}
void EventTriggerListener::AddLeaveListener(engine::SceneObject* go, const TouchHandle& handle) {
    Add(go, handle, &EventTriggerListener::onLeave);
}
void EventTriggerListener::RemoveClickListener(engine::SceneObject* go, const TouchHandle& handle) {
    Remove(go, handle, &EventTriggerListener::onClick);
}
void EventTriggerListener::RemoveDownListener(engine::SceneObject* go, const TouchHandle& handle) {
    Remove(go, handle, &EventTriggerListener::onDown);
}
void EventTriggerListener::RemoveUpListener(engine::SceneObject* go, const TouchHandle& handle) {
    Remove(go, handle, &EventTriggerListener::onUp);
}
void EventTriggerListener::RemoveDragListener(engine::SceneObject* go, const TouchHandle& handle) {
    Remove(go, handle, &EventTriggerListener::onDrag);
}
void EventTriggerListener::RemoveEnterListener(engine::SceneObject* go, const TouchHandle& handle) {
    Remove(go, handle, &EventTriggerListener::onEnter);
}
void EventTriggerListener::RemoveLeaveListener(engine::SceneObject* go, const TouchHandle& handle) {
    Remove(go, handle, &EventTriggerListener::onLeave);
}
