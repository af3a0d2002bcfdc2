#pragma once

namespace engine {

enum class EnumKeyEventType { Undefined = 0, Down, Up };

// A key change; key is the SDL key code (SDLK_*), repeat is true for auto-repeated downs.
struct KeyEvent {
    EnumKeyEventType type = EnumKeyEventType::Undefined;
    int key = 0;
    bool repeat = false;
};

} // namespace engine
