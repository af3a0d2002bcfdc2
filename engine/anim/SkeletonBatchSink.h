#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/anim/SkeletonDrawSink.h"

namespace engine {

class DrawContext;
class Texture;

// Puts skeleton triangles and pictures (by address, PNG or vector picture) into the frame's
// render batch; positions arrive in output pixels.
class SkeletonBatchSink : public SkeletonDrawSink {
public:
    void Begin(const DrawContext& ctx) { _ctx = &ctx; }
    void DrawTriangles(const SkeletonVertex* vertices, int vertexCount, const uint16_t* indices,
                       int indexCount, const SkeletonDrawOrder& order) override;
    void DrawPicture(const std::string& address, const Vector2 corners[4], Color tint,
                     const SkeletonDrawOrder& order) override;

    static SkeletonBatchSink& Shared();

private:
    Texture* Picture(const std::string& address);

    const DrawContext* _ctx = nullptr;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _pictures; // null: not found
};

} // namespace engine
