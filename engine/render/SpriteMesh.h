#pragma once
#include <SDL.h>

#include "engine/core/Vector.h"
#include "engine/render/Affine2.h"

namespace engine {

class DrawContext;
struct Sprite;

enum class EnumSpriteDrawMode { Undefined = 0, Simple, Sliced, Tiled };

// Turns a sprite into quads: simple (its own size), sliced (nine patches: borders keep their
// size, the middle stretches) or tiled (the middle repeats at the sprite's size). Shared by
// world sprite renderers and UI images.
class SpriteMesh {
public:
    // size is in local units (ignored for Simple); the sprite's pivot places it around the origin.
    // unitsPerPixel converts sprite pixels (borders, tile size) to local units.
    static void Draw(const DrawContext& ctx, const Sprite& sprite, const Affine2& localToSpace,
                     EnumSpriteDrawMode mode, Vector2 size, float unitsPerPixel, SDL_Color color, bool flipX,
                     bool flipY);
};

} // namespace engine
