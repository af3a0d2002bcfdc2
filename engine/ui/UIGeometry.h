#pragma once
#include <vector>

#include <SDL.h>

#include "engine/render/Affine2.h"
#include "engine/ui/ImageFillMesh.h"

namespace engine {

class DrawContext;
class Texture;

// Sends UI triangles (local units) to a draw context's batch; reuses its buffer.
class UIGeometry {
public:
    static void Push(const DrawContext& ctx, Texture* texture, const Affine2& localToCanvas,
                     const std::vector<UIVertex>& triangles, SDL_Color color);
    // Scratch triangle list for a graphic's build (cleared).
    static std::vector<UIVertex>& Scratch();
};

} // namespace engine
