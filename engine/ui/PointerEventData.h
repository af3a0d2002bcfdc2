#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

namespace engine {

class Graphic;

// What the event system knows about one pointer, handed to every pointer handler. Positions
// are screen pixels (bottom-left origin, as world positions under a screen canvas) and
// canvas space (reference units); deltas since the pointer's previous event.
struct PointerEventData {
    int pointerId = 0;
    int button = 1; // 1 left (and touch), 2 middle, 3 right
    bool fromTouch = false;
    Vector2 position;
    Vector2 canvasPosition;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    double clickTime = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    // A handler that sets this stops the event going further (the scroll rect's bubbling).
    bool used = false;

    // The topmost graphic under the pointer now, and where the press began.
    Ref<SceneObject> currentRaycast;
    Ref<SceneObject> pressRaycast;
    // The object the pointer is over (the one that got pointer-enter), the one that took the
    // press (or would take the click), the object first hit by the press, and the drag target.
    Ref<SceneObject> pointerEnter;
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    bool pressed = false;

    void Use() { used = true; }
};

} // namespace engine
