#pragma once
#include <vector>

#include <SDL.h>

#include "engine/render/RectF.h"

namespace engine {

// Collects triangles per texture and sends each run with one SDL_RenderGeometry call.
// The buffers keep their capacity, so a steady frame allocates nothing.
// On the software renderer a turned rectangle is drawn by SDL's rotating copy instead: its
// triangle blitter reads outside its buffers for some turned textured quads (a crash under the
// sanitizers whenever the camera shakes a scene of large pictures).
class RenderBatch {
public:
    RenderBatch();

    void Begin(SDL_Renderer* renderer, RectF cullRect);
    // A quad with corners in output pixels (in order: top-left, top-right, bottom-right,
    // bottom-left of the picture) and texture coordinates u0,v0 (top-left) to u1,v1.
    // Quads entirely outside the cull rectangle are skipped.
    void PushQuad(SDL_Texture* texture, const SDL_FPoint corners[4], float u0, float v0, float u1, float v1,
                  SDL_Color color);
    void PushTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount);
    void Flush();

    int DrawCalls() const { return _drawCalls; }
    int QuadsDrawn() const { return _quads; }
    int QuadsCulled() const { return _culled; }
    void ResetCounters() { _drawCalls = _quads = _culled = 0; }

private:
    void Switch(SDL_Texture* texture);
    // Draws a turned rectangle by the rotating copy; false when the quad is no rectangle.
    bool CopyTurned(SDL_Texture* texture, const SDL_FPoint corners[4], float u0, float v0, float u1, float v1,
                    SDL_Color color);

    SDL_Renderer* _renderer = nullptr;
    bool _software = false;
    SDL_Texture* _texture = nullptr;
    RectF _cull;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    int _drawCalls = 0;
    int _quads = 0;
    int _culled = 0;
};

} // namespace engine
