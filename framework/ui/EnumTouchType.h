#pragma once

// The pointer events a screen control can subscribe a scene object to.
enum class EnumTouchType {
    Unknown = 0,
    Down = 1,
    Drag = 2,
    Up = 3,
};
