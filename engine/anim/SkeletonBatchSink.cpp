/*
 * Converts skeleton triangles and pictures to SDL types and pushes them into the render batch of
 * the context given to Begin. Begin has to come before drawing, since both draw calls do nothing
 * without a context, and that context must outlive the draws because only its address is kept. The
 * draw order argument is ignored, so pieces reach the batch in call order.
 */
#include "engine/anim/SkeletonBatchSink.h"

#include "engine/assets/AssetAddress.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/Texture.h"

namespace engine {

// Built on the first call. Its users share one context pointer, so a Begin by one redirects the
// draws of the others.
SkeletonBatchSink& SkeletonBatchSink::Shared() {
    static SkeletonBatchSink sink;
    return sink;
}

void SkeletonBatchSink::DrawTriangles(const SkeletonVertex* vertices, int vertexCount,
                                      const uint16_t* indices, int indexCount, const SkeletonDrawOrder&) {
    if (!_ctx)
        return;
    // Clearing keeps the capacity, so later draws of similar size reuse the memory.
    _vertices.clear();
    _indices.clear();
    for (int i = 0; i < vertexCount; ++i) {
        const SkeletonVertex& v = vertices[i];
        _vertices.push_back({{v.Position.x, v.Position.y}, DrawContext::ToSdl(v.Tint), {0, 0}});
    }
    for (int i = 0; i < indexCount; ++i)
        _indices.push_back(indices[i]);
    _ctx->Batch().PushTriangles(nullptr, _vertices.data(), vertexCount, _indices.data(), indexCount);
}

void SkeletonBatchSink::DrawPicture(const std::string& address, const Vector2 corners[4], Color tint,
                                    const SkeletonDrawOrder&) {
    if (!_ctx)
        return;
    Texture* texture = Picture(address);
    if (!texture)
        return;
    // The batch wants top-left, top-right, bottom-right, bottom-left.
    const SDL_FPoint quad[4] = {{corners[3].x, corners[3].y},
                                {corners[2].x, corners[2].y},
                                {corners[1].x, corners[1].y},
                                {corners[0].x, corners[0].y}};
    _ctx->Batch().PushQuad(texture->Handle(), quad, 0, 0, 1, 1, DrawContext::ToSdl(tint));
}

// The map owns the texture; the caller only borrows the pointer, which is null when the picture
// could not be loaded.
Texture* SkeletonBatchSink::Picture(const std::string& address) {
    auto it = _pictures.find(address);
    if (it == _pictures.end()) {
        Result<std::string> path = AssetAddress::Resolve(Paths::ContentDir(), address, {".png", ".json"});
        std::shared_ptr<Texture> texture = path ? Texture::Load(path.Value()) : nullptr;
        if (!texture)
            Log::Error("skeleton picture \"" + address + "\" not found");
        // A failure is stored as null too, so a missing picture is looked up and logged once, not
        // on every draw.
        it = _pictures.emplace(address, std::move(texture)).first;
    }
    return it->second.get();
}

} // namespace engine
