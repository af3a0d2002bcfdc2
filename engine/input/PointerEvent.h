#pragma once
#include "engine/core/Vector.h"

namespace engine {

enum class EnumPointerEventType { Undefined = 0, Down, Up, Move };

// One pointer change. The left mouse button and the first finger are pointer 0; further
// fingers get 1, 2, ... while they touch; the right and middle mouse buttons are -2 and -3.
// Positions: screen space (output pixels from the bottom-left, y up) and canvas space
// (reference units 0..1080 x 0..1920 in the letterboxed viewport, y up).
struct PointerEvent {
    EnumPointerEventType type = EnumPointerEventType::Undefined;
    int pointerId = 0;
    int button = 1; // 1 left (and touch), 2 middle, 3 right
    bool fromTouch = false;
    bool pressed = false; // the pointer is down after this event
    Vector2 position;
    Vector2 canvasPosition;
    Vector2 delta; // since the pointer's previous event, screen pixels
    Vector2 canvasDelta;
};

} // namespace engine
