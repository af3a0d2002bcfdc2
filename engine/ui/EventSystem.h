#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/KeyEvent.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

union SDL_Event;

namespace engine {

class Application;
class Input;

// Turns pointer, wheel, key and text input into UI events. Each frame, in the Input phase after
// the input service, it lays the canvases out, ray-casts every changed pointer (topmost graphic
// first: canvas sorting order, then hierarchy order; ray-cast targets only, not below a canvas
// group that lets ray-casts through, inside every mask above) and sends enter and exit (to each
// object between the old and new hovered ones), down, up and click (to the nearest handler above
// the hit), and begin drag, drag and end drag once a pressed pointer has moved past the drag
// threshold; a drag taken by another object than the press cancels the click. A press selects
// the nearest selectable; Return/Enter/Space submit it and Escape cancels; text input and IME
// composition go to a selected input field. The left mouse button is pointer 0, as the first
// finger, so a desktop drives the same events as a phone.
class EventSystem {
public:
    static constexpr int MAX_POINTERS = 16;

    explicit EventSystem(Application& app);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* Current() { return _current; }

    // Input arrives here (from the input service's listeners and SDL events, or from tests)
    // and is handled in the next Process.
    void InjectPointer(const PointerEvent& event);
    void InjectScroll(Vector2 delta);
    void InjectText(std::string_view utf8);
    void InjectComposition(std::string_view utf8);
    void InjectKey(const KeyEvent& event);
    void HandleSdlEvent(const SDL_Event& e);
    // Lays out and handles what arrived (the Input phase calls it).
    void Process();

    // Every ray-cast target under the point (screen pixels), topmost first.
    void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& out) const;
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) const {
        RaycastAll(data.position, out);
    }
    // The topmost one (invalid when there is none).
    RaycastResult Raycast(Vector2 screenPosition) const;
    bool IsPointerOverGameObject(int pointerId = 0) const;
    // Null when that pointer has not been seen.
    PointerEventData* PointerData(int pointerId);

    SceneObject* CurrentSelected() const { return _selected.Get(); }
    void SetSelected(SceneObject* object);

    // Screen pixels a press must move before it becomes a drag.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

private:
    enum class PendingKind { Pointer, Scroll, Text, Composition, Key };
    struct Pending {
        PendingKind kind;
        PointerEvent pointer;
        KeyEvent key;
        Vector2 scroll;
        char text[32];
    };

    PointerEventData& Data(int pointerId, bool& fresh);
    SceneObject* TopObject(Vector2 screen) const;
    void HandlePointer(const PointerEvent& e);
    void Press(PointerEventData& d, SceneObject* hit);
    void Release(PointerEventData& d, SceneObject* hit);
    void Drag(PointerEventData& d);
    void Hover(PointerEventData& d, SceneObject* target);
    void HandleKey(const KeyEvent& e);
    void Queue(PendingKind kind, std::string_view text);

    static inline EventSystem* _current = nullptr;
    Application* _app;
    int _phaseHandler = 0;
    int _eventHandler = 0;
    int _pointerListener = 0;
    int _keyListener = 0;
    Input* _input = nullptr;
    std::vector<Pending> _queue;
    std::vector<PointerEventData> _pointers;
    std::vector<int> _pointerIds;
    mutable std::vector<RaycastResult> _hits;
    Ref<SceneObject> _selected;
    PointerEventData _keyData;
    float _dragThreshold = 10;
    bool _enabled = true;
    bool _mouseMoved = false;
};

} // namespace engine
