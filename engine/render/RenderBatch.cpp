#include "engine/render/RenderBatch.h"

#include <algorithm>

namespace engine {

RenderBatch::RenderBatch() {
    _vertices.reserve(16384);
    _indices.reserve(24576);
}

void RenderBatch::Begin(SDL_Renderer* renderer, RectF cullRect) {
    _renderer = renderer;
    _cull = cullRect;
    _texture = nullptr;
    _vertices.clear();
    _indices.clear();
}

void RenderBatch::Switch(SDL_Texture* texture) {
    if (texture == _texture)
        return;
    Flush();
    _texture = texture;
}

void RenderBatch::PushQuad(SDL_Texture* texture, const SDL_FPoint corners[4], float u0, float v0, float u1,
                           float v1, SDL_Color color) {
    float minX = std::min(std::min(corners[0].x, corners[1].x), std::min(corners[2].x, corners[3].x));
    float maxX = std::max(std::max(corners[0].x, corners[1].x), std::max(corners[2].x, corners[3].x));
    float minY = std::min(std::min(corners[0].y, corners[1].y), std::min(corners[2].y, corners[3].y));
    float maxY = std::max(std::max(corners[0].y, corners[1].y), std::max(corners[2].y, corners[3].y));
    if (maxX <= _cull.x || minX >= _cull.Right() || maxY <= _cull.y || minY >= _cull.Bottom() ||
        color.a == 0) {
        ++_culled;
        return;
    }
    Switch(texture);
    int base = static_cast<int>(_vertices.size());
    _vertices.push_back({corners[0], color, {u0, v0}});
    _vertices.push_back({corners[1], color, {u1, v0}});
    _vertices.push_back({corners[2], color, {u1, v1}});
    _vertices.push_back({corners[3], color, {u0, v1}});
    const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    _indices.insert(_indices.end(), quad, quad + 6);
    ++_quads;
}

void RenderBatch::PushTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    if (vertexCount <= 0)
        return;
    Switch(texture);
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
    _vertices.clear();
    _indices.clear();
}

} // namespace engine
