#pragma once
#include "engine/ui/EventTrigger.h"
#include "framework/core/ClassKey.h"
#include "framework/core/GameMessageCallback.h"
#include "framework/input/TouchData.h"
#include "framework/input/TouchHandle.h"

namespace engine {
class SceneObject;
}

// Hands the pointer events of its object to handler lists that game code fills: click, down,
// up, drag, enter and leave. Each handler gets a pooled TouchData that is cleared right after
// the event, so handlers take what they need during the call. The event trigger's own listeners
// still run first.
class EventTriggerListener : public engine::EventTrigger {
public:
    GAME_TYPE_KEY(EventTriggerListener);
    using TouchHandle = ::TouchHandle;
    using HandleList = GameMessageCallback<TouchData>;

    HandleList onClick;
    HandleList onDown;
    HandleList onUp;
    HandleList onDrag;
    HandleList onEnter;
    HandleList onLeave;

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

    // Nothing for a null object or handle; otherwise the object's listener (added when it has
    // none) gets the handle appended.
    static void AddClickListener(engine::SceneObject* go, const TouchHandle& handle);
    static void AddDownListener(engine::SceneObject* go, const TouchHandle& handle);
    static void AddUpListener(engine::SceneObject* go, const TouchHandle& handle);
    static void AddDragListener(engine::SceneObject* go, const TouchHandle& handle);
    static void AddEnterListener(engine::SceneObject* go, const TouchHandle& handle);
    static void AddLeaveListener(engine::SceneObject* go, const TouchHandle& handle);
    // The last equal handle goes; an object without a listener is left without one.
    static void RemoveClickListener(engine::SceneObject* go, const TouchHandle& handle);
    static void RemoveDownListener(engine::SceneObject* go, const TouchHandle& handle);
    static void RemoveUpListener(engine::SceneObject* go, const TouchHandle& handle);
    static void RemoveDragListener(engine::SceneObject* go, const TouchHandle& handle);
    static void RemoveEnterListener(engine::SceneObject* go, const TouchHandle& handle);
    static void RemoveLeaveListener(engine::SceneObject* go, const TouchHandle& handle);

    static EventTriggerListener* DoFindOrAdd(engine::SceneObject* go);
    static EventTriggerListener* DoFind(engine::SceneObject* go);

private:
    using ListOf = HandleList EventTriggerListener::*;
    static void Add(engine::SceneObject* go, const TouchHandle& handle, ListOf list);
    static void Remove(engine::SceneObject* go, const TouchHandle& handle, ListOf list);
    void Deliver(HandleList& list, engine::PointerEventData& data);
};
