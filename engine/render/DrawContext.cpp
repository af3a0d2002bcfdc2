/*
 * Turns a local rectangle into a textured or plain quad in output pixels for the render batch, and
 * converts float colours to bytes.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>

#include "engine/render/RenderBatch.h"
#include "engine/render/Texture.h"

namespace engine {

SDL_Color DrawContext::ToSdl(Color c) {
    // Adding 0.5 rounds to nearest: 0.5 becomes 128, not 127.
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void DrawContext::PushRect(Texture* texture, const Affine2& localToSpace, const RectF& local, const RectF& uv,
                           SDL_Color color, bool flipX, bool flipY) const {
    Affine2 m = _spaceToPixel * localToSpace;
    // Local y grows upwards, so Bottom(), the far y edge, is the top of the picture and takes v0.
    float x0 = local.x, x1 = local.Right(), yTop = local.Bottom(), yBottom = local.y;
    Vector2 p[4] = {m.Apply({x0, yTop}), m.Apply({x1, yTop}), m.Apply({x1, yBottom}), m.Apply({x0, yBottom})};
    SDL_FPoint corners[4] = {{p[0].x, p[0].y}, {p[1].x, p[1].y}, {p[2].x, p[2].y}, {p[3].x, p[3].y}};
    float u0 = uv.x, u1 = uv.Right(), v0 = uv.y, v1 = uv.Bottom();
    if (flipX)
        std::swap(u0, u1);
    if (flipY)
        std::swap(v0, v1);
    SDL_Texture* handle = texture ? texture->Handle() : nullptr;
    // A texture without a device handle is skipped, since a null handle would draw a plain
    // coloured rectangle instead.
    if (texture && !handle)
        return;
    _batch.PushQuad(handle, corners, u0, v0, u1, v1, color);
}

} // namespace engine
