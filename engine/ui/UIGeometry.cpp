/*
 * Converts UI triangles from local units to pixels and adds them to the draw context's batch in
 * one colour. The list from Scratch and the vertex buffer in Push are shared and reused, so a
 * scratch list holds its content only until the next Scratch call.
 */
#include "engine/ui/UIGeometry.h"

#include "engine/render/DrawContext.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
std::vector<SDL_Vertex>& VertexBuffer() {
    // Allocated once and not deleted, so it stays valid while static objects are destroyed.
    static auto* buffer = [] {
        auto* v = new std::vector<SDL_Vertex>();
        v->reserve(256);
        return v;
    }();
    return *buffer;
}
} // namespace

std::vector<UIVertex>& UIGeometry::Scratch() {
    static auto* scratch = [] {
        auto* v = new std::vector<UIVertex>();
        v->reserve(256);
        return v;
    }();
    scratch->clear();
    return *scratch;
}

void UIGeometry::Push(const DrawContext& ctx, Texture* texture, const Affine2& localToCanvas,
                      const std::vector<UIVertex>& triangles, SDL_Color color) {
    if (triangles.empty() || color.a == 0)
        return;
    SDL_Texture* handle = texture ? texture->Handle() : nullptr;
    // No texture means plain coloured triangles; a texture without a handle draws nothing.
    if (texture && !handle)
        return;
    Affine2 m = ctx.SpaceToPixel() * localToCanvas;
    std::vector<SDL_Vertex>& out = VertexBuffer();
    out.clear();
    for (const UIVertex& v : triangles) {
        Vector2 p = m.Apply(v.position);
        out.push_back({{p.x, p.y}, color, {v.uv.x, v.uv.y}});
    }
    ctx.Batch().PushTriangles(handle, out.data(), static_cast<int>(out.size()), nullptr, 0);
}

} // namespace engine
