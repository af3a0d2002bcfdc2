/*
 * Turns a posed skeleton into draw calls for a sink. Both Draw overloads find the animation on the
 * same object, work out the placement and sorting, and hand over to the static DrawSkeleton. That
 * walks the slots in order, gathers mesh attachments into shared vertex and index buffers, and
 * sends them out as batches, while pictures go to the sink one by one. Colours multiply down the
 * chain: skeleton, extra tint, slot, then attachment.
 */
#include "engine/anim/SkeletonRenderer.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonBatchSink.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawContext.h"

namespace engine {

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

} // namespace

void SkeletonRenderer::DrawSkeleton(const Skeleton& skeleton, const SkeletonAffine& world,
                                    const SkeletonDrawOrder& order, SkeletonDrawSink& sink,
                                    std::vector<SkeletonVertex>& vertices, std::vector<uint16_t>& indices,
                                    Color extraTint) {
    vertices.clear();
    indices.clear();
    // Sends what has been gathered and empties the buffers; clear keeps their capacity, so later
    // batches can reuse the memory.
    auto flush = [&] {
        if (!indices.empty())
            sink.DrawTriangles(vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()), order);
        vertices.clear();
        indices.clear();
    };
    Color tint = Multiply(skeleton.GetColor(), extraTint);
    if (tint.a <= 0)
        return;
    const auto& bones = skeleton.Bones();
    for (const SkeletonSlot& slot : skeleton.Slots()) {
        const SkeletonAttachment* a = slot.Attachment;
        if (!a)
            continue;
        Color slotTint = Multiply(slot.Tint, tint);
        if (slotTint.a <= 0)
            continue;
        const SkeletonBone& bone = bones[static_cast<size_t>(slot.BoneIndex)];
        // Applies the bone's transform first and then world, taking attachment points from bone
        // space to the sink's space.
        SkeletonAffine m = world * SkeletonAffine{bone.A, bone.B, bone.C, bone.D, bone.WorldX, bone.WorldY};
        if (a->Type == EnumSkeletonAttachment::Picture) {
            // Meshes gathered so far lie behind this picture and must reach the sink first, or the
            // back-to-front order would break.
            flush();
            Vector2 corners[4];
            for (int i = 0; i < 4; ++i)
                corners[i] = m.Apply(a->Corners[i]);
            sink.DrawPicture(a->Picture, corners, Multiply(a->Fill, slotTint), order);
            continue;
        }
        // Indices are 16-bit: start a new batch before they would overflow.
        if (vertices.size() + a->MeshPositions.size() > 65535)
            flush();
        auto base = static_cast<uint16_t>(vertices.size());
        for (size_t i = 0; i < a->MeshPositions.size(); ++i)
            vertices.push_back({m.Apply(a->MeshPositions[i]), Multiply(a->MeshColors[i], slotTint)});
        // Mesh indices count from the attachment's own first vertex; with base 100, index 2
        // becomes 102.
        for (uint16_t i : a->MeshIndices)
            indices.push_back(static_cast<uint16_t>(base + i));
    }
    flush();
}

SkeletonAnimation* SkeletonRenderer::Animation() {
    // The lookup is kept in a Ref and repeated only while that is empty, so an animation added
    // later is still found.
    if (!_animation)
        _animation = GetSceneObject()->GetComponent<SkeletonAnimation>();
    return _animation.Get();
}

SkeletonDrawOrder SkeletonRenderer::Order() const {
    SkeletonDrawOrder order;
    order.SortingLayer = &SortingLayerName();
    order.SortingOrder = SortingOrder();
    order.Z = GetTransform().Position().z;
    return order;
}

void SkeletonRenderer::Draw(SkeletonDrawSink& sink) {
    SkeletonAnimation* anim = Animation();
    if (!anim || !anim->GetSkeleton())
        return;
    DrawSkeleton(*anim->GetSkeleton(), SkeletonAffine::FromTransform(GetTransform()), Order(), sink,
                 _vertices, _indices, _tint);
}

void SkeletonRenderer::Draw(const DrawContext& ctx) {
    SkeletonAnimation* anim = Animation();
    if (!anim || !anim->GetSkeleton())
        return;
    const Affine2& p = ctx.SpaceToPixel();
    // SkeletonAffine takes the middle two coefficients in the opposite order, hence p.c before
    // p.b.
    SkeletonAffine toPixel{p.a, p.c, p.b, p.d, p.tx, p.ty};
    SkeletonBatchSink& sink = SkeletonBatchSink::Shared();
    // The sink is shared, so it must be given this context before anything is drawn into it.
    sink.Begin(ctx);
    DrawSkeleton(*anim->GetSkeleton(), toPixel * SkeletonAffine::FromTransform(GetTransform()), Order(), sink,
                 _vertices, _indices, _tint);
}

} // namespace engine
