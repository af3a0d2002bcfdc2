#pragma once
#include <SDL.h>

#include "engine/core/Vector.h"
#include "engine/render/Affine2.h"
#include "engine/render/RectF.h"

namespace engine {

class RenderBatch;
class Texture;

// What a drawer gets: the batch and the map from its space (world through a camera, or the
// canvas) to output pixels. Local rectangles are y-up, as world and canvas are.
class DrawContext {
public:
    DrawContext(RenderBatch& batch, const Affine2& spaceToPixel, float pixelsPerUnit)
        : _batch(batch), _spaceToPixel(spaceToPixel), _pixelsPerUnit(pixelsPerUnit) {}

    RenderBatch& Batch() const { return _batch; }
    const Affine2& SpaceToPixel() const { return _spaceToPixel; }
    // Output pixels per unit of this space (for choosing text raster sizes).
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    // A rectangle of a local space (localToSpace maps it into this context's space) showing
    // the texture region uv (top-left u0,v0 to u1,v1 in 0..1). A null texture fills with colour.
    void PushRect(Texture* texture, const Affine2& localToSpace, const RectF& local, const RectF& uv,
                  SDL_Color color, bool flipX = false, bool flipY = false) const;

    static SDL_Color ToSdl(Color c);

private:
    RenderBatch& _batch;
    Affine2 _spaceToPixel;
    float _pixelsPerUnit;
};

} // namespace engine
