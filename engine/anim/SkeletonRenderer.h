#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAffine.h"
#include "engine/anim/SkeletonDrawSink.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderable.h"

namespace engine {

class Skeleton;
class SkeletonAnimation;

// Draws the SkeletonAnimation on its object, slots back to front: into the frame's render
// batch when the renderer calls Draw, or through any draw sink.
//
// Template fields: "sortingLayer", "sortingOrder".
class SkeletonRenderer : public Renderable {
public:
    static constexpr const char* TYPE = "SkeletonRenderer";

    void Draw(const DrawContext& ctx) override;
    void Draw(SkeletonDrawSink& sink);
    // Multiplies every attachment's colour (a hurt flash, a fade); white by default.
    Color GetColor() const { return _tint; }
    void SetColor(Color tint) { _tint = tint; }
    // Draws a posed skeleton placed by world (skeleton space to the sink's space); scratch
    // buffers are reused between calls. extraTint multiplies the skeleton's own (a UI graphic's
    // colour and its canvas groups' alpha).
    static void DrawSkeleton(const Skeleton& skeleton, const SkeletonAffine& world,
                             const SkeletonDrawOrder& order, SkeletonDrawSink& sink,
                             std::vector<SkeletonVertex>& vertices, std::vector<uint16_t>& indices,
                             Color extraTint = Color::White());

private:
    SkeletonAnimation* Animation();
    SkeletonDrawOrder Order() const;

    Ref<SkeletonAnimation> _animation;
    Color _tint = Color::White();
    std::vector<SkeletonVertex> _vertices;
    std::vector<uint16_t> _indices;
};

} // namespace engine
