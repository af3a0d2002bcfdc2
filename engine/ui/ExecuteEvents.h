#pragma once

namespace engine {

class SceneObject;
struct PointerEventData;

enum class EnumUIEvent {
    Undefined = 0,
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Select,
    Deselect,
    Submit,
    Cancel
};

// Runs one UI event on a chosen object: on every live component of it that implements the
// event's handler interface (EventHandlers.h). The event system uses it for everything it
// sends; the tutorial's pass-through uses it to hand a touch to the control under the hole.
class ExecuteEvents {
public:
    // True when some component of target handled it.
    static bool Execute(SceneObject* target, PointerEventData& data, EnumUIEvent event);
    // Runs it on the nearest object from root upwards that handles it; that object, or null.
    static SceneObject* ExecuteHierarchy(SceneObject* root, PointerEventData& data, EnumUIEvent event);
    // The nearest object from root upwards that would handle it, or null.
    static SceneObject* GetEventHandler(SceneObject* root, EnumUIEvent event);
    static bool CanHandle(const SceneObject* target, EnumUIEvent event);
};

} // namespace engine
