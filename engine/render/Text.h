#pragma once
#include <string_view>

#include "engine/core/Vector.h"
#include "engine/render/Affine2.h"
#include "engine/render/RectF.h"
#include "engine/render/TextStyle.h"

namespace engine {

class DrawContext;

// Text for world components and the UI toolkit: measure, and draw in a rectangle.
// Glyphs are rasterised at the size they will have on screen, so text stays sharp.
class Text {
public:
    // Size of the laid-out block in the style's units.
    static Vector2 Measure(std::string_view utf8, const TextStyle& style);
    // Draws in rect (local units, y up), aligned as the style says; may overflow the rect.
    // A rect of zero width or height anchors the block on that line instead.
    static void Draw(const DrawContext& ctx, std::string_view utf8, const Affine2& localToSpace,
                     const RectF& rect, const TextStyle& style);
    // The pixel size glyphs are made at for this style under this context and local map.
    static int RasterSize(const DrawContext& ctx, const Affine2& localToSpace, float size);
};

} // namespace engine
