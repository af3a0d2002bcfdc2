/*
 * Gathers quads and triangles into one vertex and index buffer and submits them when the texture
 * changes or Flush is called, so push order stays painting order. Begin sets the target and cull
 * rectangle and discards whatever is still queued, so a batch must end with Flush before the next
 * Begin. Quads are culled first and then either buffered or, if turned on a software renderer,
 * copied directly by CopyTurned. Triangles go to the buffers without culling.
 */
#include "engine/render/RenderBatch.h"

#include <algorithm>
#include <cmath>

namespace engine {

RenderBatch::RenderBatch() {
    // Room for 4096 quads: four vertices and six indices each.
    _vertices.reserve(16384);
    _indices.reserve(24576);
}

void RenderBatch::Begin(SDL_Renderer* renderer, RectF cullRect) {
    // The renderer is queried only when the pointer changes; a null renderer or a failed query
    // counts as not software.
    if (renderer != _renderer) {
        SDL_RendererInfo info{};
        _software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }
    _renderer = renderer;
    _cull = cullRect;
    _texture = nullptr;
    _vertices.clear();
    _indices.clear();
}

void RenderBatch::Switch(SDL_Texture* texture) {
    if (texture == _texture)
        return;
    // Flush draws with _texture, so the queued geometry must go out before the new texture is
    // stored.
    Flush();
    _texture = texture;
}

void RenderBatch::PushQuad(SDL_Texture* texture, const SDL_FPoint corners[4], float u0, float v0, float u1,
                           float v1, SDL_Color color) {
    float minX = std::min(std::min(corners[0].x, corners[1].x), std::min(corners[2].x, corners[3].x));
    float maxX = std::max(std::max(corners[0].x, corners[1].x), std::max(corners[2].x, corners[3].x));
    float minY = std::min(std::min(corners[0].y, corners[1].y), std::min(corners[2].y, corners[3].y));
    float maxY = std::max(std::max(corners[0].y, corners[1].y), std::max(corners[2].y, corners[3].y));
    // Bounds that merely touch the cull edge count as outside: with a cull x of 0, a quad spanning
    // -10 to 0 is skipped. Fully transparent quads are also counted as culled.
    if (maxX <= _cull.x || minX >= _cull.Right() || maxY <= _cull.y || minY >= _cull.Bottom() ||
        color.a == 0) {
        ++_culled;
        return;
    }
    const bool axisAligned = corners[0].y == corners[1].y && corners[0].x == corners[3].x;
    if (_software && !axisAligned && CopyTurned(texture, corners, u0, v0, u1, v1, color))
        return;
    // Also reached when CopyTurned returns false, so a sheared or otherwise irregular quad is
    // still drawn as two triangles.
    Switch(texture);
    // Indices count from the start of the shared buffer: with 8 vertices queued, this quad adds 8,
    // 9, 10 and 8, 10, 11.
    int base = static_cast<int>(_vertices.size());
    _vertices.push_back({corners[0], color, {u0, v0}});
    _vertices.push_back({corners[1], color, {u1, v0}});
    _vertices.push_back({corners[2], color, {u1, v1}});
    _vertices.push_back({corners[3], color, {u0, v1}});
    const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    _indices.insert(_indices.end(), quad, quad + 6);
    ++_quads;
}

bool RenderBatch::CopyTurned(SDL_Texture* texture, const SDL_FPoint corners[4], float u0, float v0, float u1,
                             float v1, SDL_Color color) {
    const float ax = corners[1].x - corners[0].x, ay = corners[1].y - corners[0].y; // along the top
    const float bx = corners[3].x - corners[0].x, by = corners[3].y - corners[0].y; // down the left
    const float width = std::hypot(ax, ay), height = std::hypot(bx, by);
    constexpr float SQUARE = 1e-3f; // cosine of the corner's angle still taken for a right angle
    // The dot product equals width * height * cosine, so scaling the limit avoids a division. The
    // other two tests require the bottom-right corner to lie within half a pixel of where the top
    // and left edges put it.
    if (width <= 0 || height <= 0 || std::fabs(ax * bx + ay * by) > SQUARE * width * height ||
        std::fabs(corners[2].x - (corners[1].x + bx)) > 0.5f || std::fabs(corners[2].y - (corners[1].y + by)) > 0.5f)
        return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0)
        return false;
    int flip = SDL_FLIP_NONE;
    // A source rectangle cannot have a negative size, so reversed coordinates are swapped and
    // remembered as a flip.
    if (u1 < u0) {
        std::swap(u0, u1);
        flip ^= SDL_FLIP_HORIZONTAL;
    }
    if (v1 < v0) {
        std::swap(v0, v1);
        flip ^= SDL_FLIP_VERTICAL;
    }
    // A mirrored quad (left edge turned the other way from the top) is the picture flipped upside down.
    if (ax * by - ay * bx < 0)
        flip ^= SDL_FLIP_VERTICAL;
    // Queued geometry goes out first, so that the copy paints over what was pushed before it.
    Flush();
    _texture = nullptr;
    // Texture coordinates become whole texels, at least one each way: on a texture 256 wide, u
    // 0.25 to 0.5 gives x 64 and width 64.
    const SDL_Rect source{static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
                          static_cast<int>(std::lround(v0 * static_cast<float>(th))),
                          std::max(1, static_cast<int>(std::lround((u1 - u0) * static_cast<float>(tw)))),
                          std::max(1, static_cast<int>(std::lround((v1 - v0) * static_cast<float>(th))))};
    // With a null pivot SDL turns the copy about the target's centre, so the unturned target is
    // centred on the midpoint of the quad's diagonal. A top edge pointing straight down the screen
    // gives 90 degrees.
    const float cx = (corners[0].x + corners[2].x) / 2, cy = (corners[0].y + corners[2].y) / 2;
    const SDL_FRect target{cx - width / 2, cy - height / 2, width, height};
    constexpr double DEGREES = 57.29577951308232;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    // Colour and alpha modulation belong to the texture, so the old values are kept and put back
    // after the copy.
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(_renderer, texture, &source, &target, std::atan2(ay, ax) * DEGREES, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    ++_drawCalls;
    ++_quads;
    return true;
}

void RenderBatch::PushTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    if (vertexCount <= 0)
        return;
    Switch(texture);
    // The caller's indices count from its own first vertex and are shifted by base. Without
    // indices the vertices are taken in order, three to a triangle.
    int base = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices, vertices + vertexCount);
    if (indices) {
        for (int i = 0; i < indexCount; ++i)
            _indices.push_back(base + indices[i]);
    } else {
        for (int i = 0; i < vertexCount; ++i)
            _indices.push_back(base + i);
    }
}

void RenderBatch::Flush() {
    if (!_indices.empty() && _renderer) {
        SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()),
                           _indices.data(), static_cast<int>(_indices.size()));
        ++_drawCalls;
    }
    // The buffers are emptied even when there is no renderer to draw to, so nothing carries over
    // into the next run.
    _vertices.clear();
    _indices.clear();
}

} // namespace engine
