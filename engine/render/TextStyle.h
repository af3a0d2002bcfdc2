#pragma once
#include "engine/core/Vector.h"

namespace engine {

enum class EnumTextAlign { Undefined = 0, Left, Center, Right };
enum class EnumTextVerticalAlign { Undefined = 0, Top, Middle, Bottom };

// How a text looks; lengths are in the units of the space it is drawn in.
struct TextStyle {
    float size = 32; // line height of the font
    Color color;
    EnumTextAlign align = EnumTextAlign::Left;
    EnumTextVerticalAlign verticalAlign = EnumTextVerticalAlign::Top;
    float wrapWidth = 0; // 0: lines break only at "\n"
    float lineSpacing = 1;
};

} // namespace engine
